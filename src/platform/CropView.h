#pragma once

#include "platform/CropFrame.h"

#include <QImage>
#include <QWidget>

#include <optional>

// Shows a picture with its square crop frame: drag inside the frame to move it,
// drag a corner to resize it, wheel or pinch (or + and -) to zoom, arrows to move.
class CropView : public QWidget {
    Q_OBJECT
public:
    explicit CropView(QWidget* parent = nullptr);

    void setImage(const QImage& image);
    const QImage& image() const { return m_image; }
    CropFrame& frame() { return m_frame; }
    const CropFrame& frame() const { return m_frame; }

    // Where the picture and the frame are drawn, in the widget's coordinates.
    QRectF imageRect() const;
    QRectF frameRect() const;
    QPointF toImage(const QPointF& widgetPoint) const;

signals:
    void frameChanged();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool event(QEvent* event) override;

private:
    double scale() const;

    QImage m_image;
    CropFrame m_frame;
    enum class Drag { None, Move, Corner };
    Drag m_drag = Drag::None;
    CropFrame::Corner m_corner = CropFrame::Corner::TopLeft;
    QPointF m_lastImagePoint;
};
