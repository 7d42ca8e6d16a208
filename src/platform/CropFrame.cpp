/*
 * Keeps a square crop frame in image coordinates, starting as the largest centred square. The
 * frame can be moved, resized about an anchor point or resized by dragging a corner, and it stays
 * inside the image. pixelRect rounds the frame to whole pixels.
 */
#include "platform/CropFrame.h"

#include <algorithm>
#include <cmath>

CropFrame::CropFrame(const QSizeF& imageSize)
    : m_imageSize(imageSize)
{
    const double side = maximumSide();
    // For example, a 400×300 image gives a side of 300 at (50, 0).
    m_rect = QRectF((imageSize.width() - side) / 2, (imageSize.height() - side) / 2, side, side);
}

double CropFrame::maximumSide() const
{
    return std::min(m_imageSize.width(), m_imageSize.height());
}

double CropFrame::minimumSide() const
{
    // A quarter of the largest side but at least 1, capped by the largest side: 300 gives 75, and
    // an image 0.5 wide gives 0.5.
    return std::min(maximumSide(), std::max(1.0, maximumSide() / 4));
}

void CropFrame::keepInside()
{
    // The max(0, …) keeps clamp's upper bound from falling below its lower bound when the frame is
    // wider than the image.
    const double x = std::clamp(m_rect.x(), 0.0, std::max(0.0, m_imageSize.width() - m_rect.width()));
    const double y = std::clamp(m_rect.y(), 0.0, std::max(0.0, m_imageSize.height() - m_rect.height()));
    m_rect.moveTo(x, y);
}

void CropFrame::moveBy(const QPointF& delta)
{
    m_rect.translate(delta);
    keepInside();
}

void CropFrame::setSide(double side, const QPointF& anchor)
{
    // An empty frame would mean dividing by a zero width below.
    if (m_rect.isEmpty())
        return;
    side = std::clamp(side, minimumSide(), maximumSide());
    // The anchor's relative position inside the frame stays the same: an anchor at the centre
    // (0.5, 0.5) keeps the centre in place while the side changes.
    const double fx = (anchor.x() - m_rect.x()) / m_rect.width();
    const double fy = (anchor.y() - m_rect.y()) / m_rect.height();
    m_rect = QRectF(anchor.x() - fx * side, anchor.y() - fy * side, side, side);
    keepInside();
}

void CropFrame::zoomBy(double factor, const QPointF& anchor)
{
    // A factor of 2 halves the side, which zooms in; a factor that is not positive or not finite
    // is ignored.
    if (factor > 0 && std::isfinite(factor))
        setSide(m_rect.width() / factor, anchor);
}

void CropFrame::dragCorner(Corner corner, const QPointF& point)
{
    const bool left = corner == Corner::TopLeft || corner == Corner::BottomLeft;
    const bool top = corner == Corner::TopLeft || corner == Corner::TopRight;
    // The corner opposite the dragged one stays where it is.
    const QPointF fixed(left ? m_rect.right() : m_rect.left(), top ? m_rect.bottom() : m_rect.top());
    // Room from the fixed corner to the picture's edges in the dragged direction.
    const double roomX = left ? fixed.x() : m_imageSize.width() - fixed.x();
    const double roomY = top ? fixed.y() : m_imageSize.height() - fixed.y();
    // The larger of the two distances sets the side, so the frame stays square.
    const double wanted = std::max(std::abs(point.x() - fixed.x()), std::abs(point.y() - fixed.y()));
    // Clamped between minimumSide and the room to the edges; when the room is smaller than
    // minimumSide, the lower bound drops to the room, so the bounds stay in order and the frame
    // never leaves the image.
    const double side
        = std::clamp(wanted, std::min(minimumSide(), std::min(roomX, roomY)), std::min(roomX, roomY));
    m_rect = QRectF(left ? fixed.x() - side : fixed.x(), top ? fixed.y() - side : fixed.y(), side, side);
}

QRect CropFrame::pixelRect() const
{
    const int side = std::max(1, int(std::lround(m_rect.width())));
    // The rounded position is clamped again so the whole-pixel rectangle stays inside the image's
    // whole-pixel bounds.
    const int x = std::clamp(int(std::lround(m_rect.x())), 0, std::max(0, int(m_imageSize.width()) - side));
    const int y = std::clamp(int(std::lround(m_rect.y())), 0, std::max(0, int(m_imageSize.height()) - side));
    return QRect(x, y, side, side);
}
