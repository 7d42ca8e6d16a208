/*
 * Paints an image into its own rectangle, clipped to rounded corners when a radius is set, over
 * the background colour and placed by the content mode. Each setter stores its value and schedules
 * a repaint.
 */
#include "platform/ImageView.h"

#include <QPainter>
#include <QPainterPath>

ImageView::ImageView(QWidget* parent)
    : QWidget(parent)
{
    // Whatever is not covered by the colour or the image shows the parent behind it.
    setAttribute(Qt::WA_TranslucentBackground);
}

void ImageView::setImage(const QImage& image)
{
    m_image = image;
    update();
}

void ImageView::setBackgroundColor(const QColor& color)
{
    m_backgroundColor = color;
    update();
}

void ImageView::setContentMode(ContentMode mode)
{
    m_contentMode = mode;
    update();
}

void ImageView::setCornerRadius(double radius)
{
    m_cornerRadius = radius;
    update();
}

QRectF ImageView::imageRect(const QSizeF& imageSize, const QRectF& bounds, ContentMode mode)
{
    // ScaleToFill stretches the image to the bounds; an empty image also gets the bounds
    // unchanged.
    if (mode == ContentMode::ScaleToFill || imageSize.isEmpty())
        return bounds;
    // Example: a 200×100 image in 100×100 bounds becomes 100×50 at y 25 with AspectFit, or 200×100
    // at x −50 with AspectFill, the overflow cut off by the widget.
    const QSizeF size = imageSize.scaled(
        bounds.size(), mode == ContentMode::AspectFit ? Qt::KeepAspectRatio : Qt::KeepAspectRatioByExpanding);
    return QRectF(bounds.center() - QPointF(size.width() / 2, size.height() / 2), size);
}

void ImageView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    if (m_cornerRadius > 0) {
        QPainterPath clip;
        clip.addRoundedRect(rect(), m_cornerRadius, m_cornerRadius);
        painter.setClipPath(clip);
    }
    if (m_backgroundColor.isValid() && m_backgroundColor.alpha() > 0)
        painter.fillRect(rect(), m_backgroundColor);
    if (!m_image.isNull())
        painter.drawImage(imageRect(m_image.deviceIndependentSize(), rect(), m_contentMode), m_image);
}
