/*
 * Draws a picture scaled to fit and centred in the widget, with the square crop frame over it, and
 * turns mouse, wheel, key and pinch input into CropFrame edits. scale() and imageRect() tie widget
 * coordinates to picture pixels, and toImage maps input points into picture space, so CropFrame
 * applies its own limits. A press chooses the drag kind and records the picture point. Moves then
 * apply that drag until release. Every edit repaints and emits frameChanged.
 */
#include "platform/CropView.h"

#include <QGestureEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPinchGesture>
#include <QWheelEvent>

#include <cmath>

namespace {

// How close to a corner a press grabs it, in points: a finger's width.
constexpr double cornerReach = 28;

} // namespace

CropView::CropView(QWidget* parent)
    : QWidget(parent)
{
    setAccessibleName(tr("Crop frame"));
    setAccessibleDescription(tr("Drag to move the square, drag a corner or pinch to resize it"));
    setFocusPolicy(Qt::StrongFocus);
    setMinimumSize(200, 200);
    // Without grabbing the pinch gesture, pinches never arrive as QEvent::Gesture in event().
    grabGesture(Qt::PinchGesture);
}

void CropView::setImage(const QImage& image)
{
    m_image = image;
    // A new picture resets the frame, and the signal tells listeners even though the user made no
    // edit.
    m_frame = CropFrame(QSizeF(image.size()));
    update();
    emit frameChanged();
}

double CropView::scale() const
{
    if (m_image.isNull())
        return 1.0;
    // The smaller ratio fits the whole picture. A 400x300 widget and a 2000x1000 picture give 0.2
    // and 0.3, so 0.2 is used and the picture shows as 400x200.
    return std::min(width() / double(m_image.width()), height() / double(m_image.height()));
}

QRectF CropView::imageRect() const
{
    if (m_image.isNull())
        return {};
    const QSizeF shown = QSizeF(m_image.size()) * scale();
    // Centres the leftover space. In the example above, the top-left is at (0, 50).
    return QRectF(QPointF((width() - shown.width()) / 2, (height() - shown.height()) / 2), shown);
}

QRectF CropView::frameRect() const
{
    const QRectF frame = m_frame.rect();
    const double s = scale();
    // For example, a frame at picture point (500, 0) with side 1000 becomes (100, 50) with side
    // 200 at scale 0.2 in that widget.
    return QRectF(imageRect().topLeft() + frame.topLeft() * s, frame.size() * s);
}

QPointF CropView::toImage(const QPointF& widgetPoint) const
{
    // The inverse of the mapping in frameRect.
    return (widgetPoint - imageRect().topLeft()) / scale();
}

void CropView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
    if (m_image.isNull())
        return;
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(imageRect(), m_image);
    const QRectF frame = frameRect();
    // Dim what will be cut away.
    QPainterPath outside;
    outside.addRect(imageRect());
    // With the path's default odd-even fill, only the ring between the picture and the frame is
    // dimmed.
    outside.addRect(frame);
    painter.fillPath(outside, QColor(0, 0, 0, 140));
    painter.setPen(QPen(QColor(255, 255, 255, 110), 1));
    // k = 1 and 2 draw the two lines of thirds in each direction.
    for (int k = 1; k < 3; ++k) {
        const double dx = frame.width() * k / 3, dy = frame.height() * k / 3;
        painter.drawLine(QPointF(frame.left() + dx, frame.top()), QPointF(frame.left() + dx, frame.bottom()));
        painter.drawLine(QPointF(frame.left(), frame.top() + dy), QPointF(frame.right(), frame.top() + dy));
    }
    painter.setPen(QPen(Qt::white, 2));
    painter.drawRect(frame);
    // Corner handles.
    painter.setPen(QPen(Qt::white, 4, Qt::SolidLine, Qt::SquareCap));
    // The cap keeps the handles of a small frame from meeting each other.
    const double arm = std::min(20.0, frame.width() / 3);
    const QPointF corners[] = { frame.topLeft(), frame.topRight(), frame.bottomLeft(), frame.bottomRight() };
    for (const QPointF& c : corners) {
        // The signs point each corner's two arms inward along the frame's edges.
        const double sx = c.x() == frame.left() ? 1 : -1;
        const double sy = c.y() == frame.top() ? 1 : -1;
        painter.drawLine(c, c + QPointF(sx * arm, 0));
        painter.drawLine(c, c + QPointF(0, sy * arm));
    }
}

void CropView::mousePressEvent(QMouseEvent* event)
{
    if (m_image.isNull())
        return;
    const QPointF at = event->position();
    const QRectF frame = frameRect();
    const struct {
        QPointF point;
        CropFrame::Corner corner;
    } corners[] = { { frame.topLeft(), CropFrame::Corner::TopLeft },
        { frame.topRight(), CropFrame::Corner::TopRight },
        { frame.bottomLeft(), CropFrame::Corner::BottomLeft },
        { frame.bottomRight(), CropFrame::Corner::BottomRight } };
    // Reset on each press, so a press outside both the frame and the corners leaves None and later
    // moves do nothing.
    m_drag = Drag::None;
    for (const auto& c : corners) {
        // Corners are tested before the inside, so a press near a corner resizes. When a small
        // frame puts several corners in reach, the first in the list wins.
        if (std::hypot(at.x() - c.point.x(), at.y() - c.point.y()) <= cornerReach) {
            m_drag = Drag::Corner;
            m_corner = c.corner;
            break;
        }
    }
    if (m_drag == Drag::None && frame.contains(at))
        m_drag = Drag::Move;
    // Moves are measured as differences from this picture point.
    m_lastImagePoint = toImage(at);
}

void CropView::mouseMoveEvent(QMouseEvent* event)
{
    const QPointF point = toImage(event->position());
    // Differences are taken in picture pixels, so the frame follows the pointer at any scale. A
    // corner drag gets the absolute point instead.
    if (m_drag == Drag::Move)
        m_frame.moveBy(point - m_lastImagePoint);
    else if (m_drag == Drag::Corner)
        m_frame.dragCorner(m_corner, point);
    else
        return;
    // Stored even when CropFrame clamps the frame, so the next move is measured from the pointer,
    // not from the frame.
    m_lastImagePoint = point;
    update();
    emit frameChanged();
}

void CropView::mouseReleaseEvent(QMouseEvent*)
{
    m_drag = Drag::None;
}

void CropView::wheelEvent(QWheelEvent* event)
{
    if (m_image.isNull())
        return;
    // One forward notch (120) gives about 1.197 and zooms in around the point under the pointer. A
    // backward notch gives the reciprocal.
    m_frame.zoomBy(std::pow(1.0015, event->angleDelta().y()), toImage(event->position()));
    update();
    emit frameChanged();
    event->accept();
}

void CropView::keyPressEvent(QKeyEvent* event)
{
    // An arrow press moves the frame by a twentieth of its side, but never by less than one pixel.
    const double step = std::max(1.0, m_frame.rect().width() / 20);
    switch (event->key()) {
    case Qt::Key_Plus:
    case Qt::Key_Equal:
        m_frame.zoomBy(1.1);
        break;
    case Qt::Key_Minus:
        m_frame.zoomBy(1 / 1.1);
        break;
    case Qt::Key_Left:
        m_frame.moveBy(QPointF(-step, 0));
        break;
    case Qt::Key_Right:
        m_frame.moveBy(QPointF(step, 0));
        break;
    case Qt::Key_Up:
        m_frame.moveBy(QPointF(0, -step));
        break;
    case Qt::Key_Down:
        m_frame.moveBy(QPointF(0, step));
        break;
    default:
        // Keys that are not handled go to the base class and return before any repaint or signal.
        QWidget::keyPressEvent(event);
        return;
    }
    update();
    emit frameChanged();
}

bool CropView::event(QEvent* event)
{
    if (event->type() == QEvent::Gesture) {
        auto* gestures = static_cast<QGestureEvent*>(event);
        if (auto* pinch = static_cast<QPinchGesture*>(gestures->gesture(Qt::PinchGesture))) {
            // The pinch centre is a global point, mapped to the widget and then to the picture, so
            // the zoom stays under the fingers. Returning true consumes the event.
            m_frame.zoomBy(pinch->scaleFactor(), toImage(mapFromGlobal(pinch->centerPoint().toPoint())));
            update();
            emit frameChanged();
            return true;
        }
    }
    return QWidget::event(event);
}
