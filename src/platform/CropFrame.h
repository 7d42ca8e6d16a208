#pragma once

#include <QPointF>
#include <QRect>
#include <QRectF>
#include <QSizeF>

// The square a crop step cuts out of a picture, in the picture's pixels. It always
// lies inside the picture and is never smaller than a quarter of its shorter side
// (a frame that small already fills a photo box from the crop step's picture).
class CropFrame {
public:
    enum class Corner { TopLeft, TopRight, BottomLeft, BottomRight };

    CropFrame() = default;
    // Starts as the largest centred square.
    explicit CropFrame(const QSizeF& imageSize);

    QRectF rect() const { return m_rect; }
    QSizeF imageSize() const { return m_imageSize; }
    double minimumSide() const;
    double maximumSide() const;

    void moveBy(const QPointF& delta);
    // A new side, keeping `anchor` (a picture point) where it is within the frame.
    void setSide(double side, const QPointF& anchor);
    // factor > 1 zooms in: the frame shrinks around `anchor`.
    void zoomBy(double factor, const QPointF& anchor);
    void zoomBy(double factor) { zoomBy(factor, m_rect.center()); }
    // Drags one corner to `point`; the opposite corner stays.
    void dragCorner(Corner corner, const QPointF& point);

    // The frame in whole pixels, inside the picture.
    QRect pixelRect() const;

private:
    void keepInside();

    QSizeF m_imageSize;
    QRectF m_rect;
};
