#include "chart/ui/ChartView.h"
#include "chart/ui/ChartViewAccessible.h"
#include "core/AssetImages.h"
#include "core/ScenePainter.h"

#include <QtConcurrent/QtConcurrentRun>

#include <QAccessible>
#include <QGestureEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPinchGesture>
#include <QWheelEvent>

#include <cmath>
#include <QPainter>
#include <QScrollBar>
#include <QScroller>

ChartView::ChartView(QWidget* parent)
    : QAbstractScrollArea(parent)
{
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    QScroller::grabGesture(viewport(), QScroller::LeftMouseButtonGesture);
    viewport()->grabGesture(Qt::PinchGesture);
    ChartViewAccessible::install();
}

void ChartView::setScene(const ChartScene* scene)
{
    m_scene = scene;
    ++m_sceneRevision;
    m_focusIndex = -1;
    m_fitted = true;
    m_zoom = fittedZoom();
    updateScrollRanges();
    horizontalScrollBar()->setValue(horizontalScrollBar()->maximum() / 2);
    viewport()->update();
}

void ChartView::setBackdrop(const QColor& rootColor, const QString& pictureName)
{
    if (rootColor == m_rootColor && pictureName == m_pictureName)
        return;
    m_rootColor = rootColor;
    m_pictureName = pictureName;
    m_backgroundStale = true;
    viewport()->update();
}

double ChartView::fittedZoom() const
{
    const QRectF content = contentRect();
    if (content.isEmpty() || viewport()->width() <= 0 || viewport()->height() <= 0)
        return 1.0;
    // The whole width on screen, but never so small that captions cannot be read.
    const double fit = std::min(viewport()->width() / content.width(), viewport()->height() / content.height());
    return std::clamp(fit, 0.45, 1.0);
}

void ChartView::setZoom(double zoom, const QPointF& anchor)
{
    zoom = std::clamp(zoom, minimumZoom, maximumZoom);
    m_fitted = false; // the user's zoom holds until the next chart
    const QPointF at = anchor.x() < 0 ? QPointF(viewport()->width() / 2.0, viewport()->height() / 2.0) : anchor;
    const QPointF contentPoint = toContent(at);
    m_zoom = zoom;
    updateScrollRanges();
    // Keep the point under the fingers where it was.
    const QPointF moved = (contentPoint - contentRect().topLeft()) * m_zoom - at;
    horizontalScrollBar()->setValue(qRound(moved.x()));
    verticalScrollBar()->setValue(qRound(moved.y()));
    viewport()->update();
}

QRectF ChartView::contentRect() const
{
    if (!m_scene)
        return {};
    return m_scene->frame.normalized();
}

QPointF ChartView::contentOrigin() const
{
    // Where content point (0, 0) lands on the viewport, before zooming around it.
    // A chart smaller than the screen stands in its middle.
    const QRectF content = contentRect();
    const double dx = std::max(0.0, (viewport()->width() - content.width() * m_zoom) / 2);
    const double dy = std::max(0.0, (viewport()->height() - content.height() * m_zoom) / 2);
    return QPointF(dx - horizontalScrollBar()->value(), dy - verticalScrollBar()->value())
        - content.topLeft() * m_zoom;
}

QPointF ChartView::toContent(const QPointF& viewportPoint) const
{
    return (viewportPoint - contentOrigin()) / m_zoom;
}

QPointF ChartView::toViewport(const QPointF& contentPoint) const
{
    return contentPoint * m_zoom + contentOrigin();
}

std::optional<qint64> ChartView::buttonAt(const QPointF& viewportPoint) const
{
    if (!m_scene)
        return std::nullopt;
    const QPointF point = toContent(viewportPoint);
    for (auto it = m_scene->views.rbegin(); it != m_scene->views.rend(); ++it) {
        const QRectF rect(it->center - QPointF(it->size.width() / 2, it->size.height() / 2), it->size);
        if (it->kind == ViewKind::Button && rect.contains(point))
            return it->tag;
    }
    return std::nullopt;
}

void ChartView::updateScrollRanges()
{
    const QRectF content = contentRect();
    horizontalScrollBar()->setRange(0, std::max(0, qCeil(content.width() * m_zoom) - viewport()->width()));
    verticalScrollBar()->setRange(0, std::max(0, qCeil(content.height() * m_zoom) - viewport()->height()));
    horizontalScrollBar()->setPageStep(viewport()->width());
    verticalScrollBar()->setPageStep(viewport()->height());
}

void ChartView::paintEvent(QPaintEvent* event)
{
    QPainter painter(viewport());
    if (!m_scene)
        return;
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // The background lies behind the whole scrollable area and scrolls with it.
    const QPointF scroll(horizontalScrollBar()->value(), verticalScrollBar()->value());
    const QSize behind = backgroundSize();
    if (behind.width() <= maxScrollingBackdrop && behind.height() <= maxScrollingBackdrop)
        painter.drawPixmap(-scroll, background(behind));
    else // a chart of thousands of people: the backdrop stays put rather than take gigabytes
        painter.drawPixmap(0, 0, background(viewport()->size()));

    painter.translate(contentOrigin());
    painter.scale(m_zoom, m_zoom);
    const QRectF exposed(toContent(event->rect().topLeft()), QSizeF(event->rect().size()) / m_zoom);
    ScenePainter::paintScene(painter, *m_scene, exposed);
    if (const auto tag = focusedButton(); tag && hasFocus()) {
        // The keyboard's place, as a ring just outside the box, the width of a line on screen.
        painter.setPen(QPen(QColor(0xE9, 0x1E, 0x63), 3 / m_zoom));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(buttonRect(*tag).adjusted(-4, -4, 4, 4), 6, 6);
    }
}

QList<qint64> ChartView::buttonsInReadingOrder() const
{
    if (!m_scene)
        return {};
    // The topmost button at each place, as a click finds it.
    struct Placed {
        QPointF center;
        qint64 tag;
    };
    QList<Placed> placed;
    for (const SceneView& v : m_scene->views) {
        if (v.kind != ViewKind::Button)
            continue;
        const auto same = std::find_if(placed.begin(), placed.end(), [&](const Placed& p) { return p.center == v.center; });
        if (same != placed.end())
            same->tag = v.tag;
        else
            placed.append({ v.center, v.tag });
    }
    std::stable_sort(placed.begin(), placed.end(), [](const Placed& a, const Placed& b) {
        return a.center.y() != b.center.y() ? a.center.y() < b.center.y() : a.center.x() < b.center.x();
    });
    QList<qint64> tags;
    for (const Placed& p : placed)
        tags.append(p.tag);
    return tags;
}

std::optional<qint64> ChartView::focusedButton() const
{
    const QList<qint64> tags = buttonsInReadingOrder();
    if (m_focusIndex < 0 || m_focusIndex >= tags.size())
        return std::nullopt;
    return tags[m_focusIndex];
}

void ChartView::focusButton(qint64 tag)
{
    m_focusIndex = static_cast<int>(buttonsInReadingOrder().indexOf(tag));
    if (m_focusIndex < 0)
        return;
    if (!hasFocus())
        setFocus(Qt::OtherFocusReason);
    ensureVisible(buttonRect(tag));
    viewport()->update();
    announceFocus();
}

QRectF ChartView::buttonRect(qint64 tag) const
{
    const SceneView* view = m_scene ? m_scene->find(ViewKind::Button, tag) : nullptr;
    if (!view)
        return {};
    return QRectF(view->center - QPointF(view->size.width() / 2, view->size.height() / 2), view->size);
}

void ChartView::ensureVisible(const QRectF& contentRect)
{
    // The box with its caption below it and a margin around, brought on screen.
    const QRectF shown(toViewport(contentRect.topLeft() - QPointF(12, 12)),
        toViewport(contentRect.bottomRight() + QPointF(12, 36)));
    const QRect area = viewport()->rect();
    QScrollBar* h = horizontalScrollBar();
    QScrollBar* v = verticalScrollBar();
    if (shown.left() < area.left())
        h->setValue(h->value() + qFloor(shown.left()));
    else if (shown.right() > area.right())
        h->setValue(h->value() + qCeil(shown.right() - area.right()));
    if (shown.top() < area.top())
        v->setValue(v->value() + qFloor(shown.top()));
    else if (shown.bottom() > area.bottom())
        v->setValue(v->value() + qCeil(shown.bottom() - area.bottom()));
}

void ChartView::announceFocus()
{
    // A screen reader follows the keyboard to the photo button now focused.
    if (!QAccessible::isActive())
        return;
    QAccessibleInterface* self = QAccessible::queryAccessibleInterface(this);
    for (int i = 0; self && i < self->childCount(); ++i) {
        QAccessibleInterface* child = self->child(i);
        if (child && child->state().focused) {
            QAccessibleEvent focus(child, QAccessible::Focus);
            QAccessible::updateAccessibility(&focus);
            return;
        }
    }
}

void ChartView::focusInEvent(QFocusEvent* event)
{
    QAbstractScrollArea::focusInEvent(event);
    const qsizetype count = buttonsInReadingOrder().size();
    if (event->reason() == Qt::TabFocusReason)
        m_focusIndex = count > 0 ? 0 : -1;
    else if (event->reason() == Qt::BacktabFocusReason)
        m_focusIndex = static_cast<int>(count) - 1;
    if (const auto tag = focusedButton())
        focusButton(*tag);
}

void ChartView::focusOutEvent(QFocusEvent* event)
{
    QAbstractScrollArea::focusOutEvent(event);
    viewport()->update();
}

bool ChartView::focusNextPrevChild(bool next)
{
    if (hasFocus()) {
        const QList<qint64> tags = buttonsInReadingOrder();
        const int to = m_focusIndex + (next ? 1 : -1);
        if (m_focusIndex >= 0 && to >= 0 && to < tags.size()) {
            focusButton(tags[to]);
            return true;
        }
        m_focusIndex = -1;
        viewport()->update();
    }
    return QAbstractScrollArea::focusNextPrevChild(next);
}

void ChartView::keyPressEvent(QKeyEvent* event)
{
    const auto tag = focusedButton();
    const bool press = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter || event->key() == Qt::Key_Space;
    if (tag && press && event->modifiers() == Qt::NoModifier) {
        emit buttonPressed(*tag);
        event->accept();
        return;
    }
    QAbstractScrollArea::keyPressEvent(event);
}

QSize ChartView::pictureSize(const QString& pictureName, const QSize& area) const
{
    // The picture's pixels that cover the area on this screen, keeping its aspect ratio.
    const QSizeF natural = AssetImages::naturalSize(pictureName);
    if (natural.isEmpty() || area.isEmpty())
        return {};
    return natural.scaled(QSizeF(area) * devicePixelRatioF(), Qt::KeepAspectRatioByExpanding).toSize();
}

void ChartView::warmPictures(const QStringList& pictureNames)
{
    const QSize area = backgroundSize();
    QList<std::pair<QString, QSize>> wanted;
    for (const QString& name : pictureNames)
        wanted.append({ name, pictureSize(name, area) });
    // Drawn once each, off the main thread, so the first tap on a swatch is as quick as the next.
    (void)QtConcurrent::run([wanted] {
        for (const auto& [name, size] : wanted)
            AssetImages::image(name, size);
    });
}

QSize ChartView::backgroundSize() const
{
    const QRectF content = contentRect();
    return QSize(std::max(viewport()->width(), qCeil(content.width() * m_zoom)),
        std::max(viewport()->height(), qCeil(content.height() * m_zoom)));
}

const QPixmap& ChartView::background(const QSize& size)
{
    const qreal ratio = devicePixelRatioF();
    if (m_backgroundStale || m_background.deviceIndependentSize().toSize() != size) {
        m_background = QPixmap(size * ratio);
        m_background.setDevicePixelRatio(ratio);
        m_background.fill(m_rootColor);
        if (!m_pictureName.isEmpty()) {
            // The picture comes from the shared cache, drawn once per size.
            const QImage picture = AssetImages::image(m_pictureName, pictureSize(m_pictureName, size));
            if (!picture.isNull()) {
                QPainter painter(&m_background);
                const QRectF area(QPointF(0, 0), size);
                painter.drawImage(area, picture, ScenePainter::aspectFillSource(picture.size(), area.size() * ratio));
            }
        }
        m_backgroundStale = false;
    }
    return m_background;
}

void ChartView::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    if (m_fitted)
        m_zoom = fittedZoom();
    updateScrollRanges();
}

void ChartView::mouseDoubleClickEvent(QMouseEvent* event)
{
    // Double tap: between the fitted view and the chart's own size.
    m_fitted = false;
    const double fitted = fittedZoom();
    setZoom(qFuzzyCompare(m_zoom, fitted) ? 1.0 : fitted, event->position());
}

void ChartView::wheelEvent(QWheelEvent* event)
{
    if (event->modifiers() & Qt::ControlModifier) {
        m_fitted = false;
        setZoom(m_zoom * std::pow(1.0015, event->angleDelta().y()), event->position());
        event->accept();
        return;
    }
    QAbstractScrollArea::wheelEvent(event);
}

bool ChartView::viewportEvent(QEvent* event)
{
    if (event->type() == QEvent::Gesture) {
        auto* gestures = static_cast<QGestureEvent*>(event);
        if (auto* pinch = static_cast<QPinchGesture*>(gestures->gesture(Qt::PinchGesture))) {
            m_fitted = false;
            setZoom(m_zoom * pinch->scaleFactor(), viewport()->mapFromGlobal(pinch->centerPoint().toPoint()));
            return true;
        }
    }
    return QAbstractScrollArea::viewportEvent(event);
}

void ChartView::scrollContentsBy(int, int) { viewport()->update(); }

void ChartView::mousePressEvent(QMouseEvent* event)
{
    m_pressPosition = event->position();
    QAbstractScrollArea::mousePressEvent(event);
}

void ChartView::mouseReleaseEvent(QMouseEvent* event)
{
    QAbstractScrollArea::mouseReleaseEvent(event);
    // A tap, not the end of a drag.
    if ((event->position() - m_pressPosition).manhattanLength() > 8)
        return;
    if (const auto tag = buttonAt(event->position()))
        emit buttonPressed(*tag);
}
