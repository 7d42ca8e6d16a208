#include "chart/ui/ChartView.h"
#include "chart/ui/ChartViewAccessible.h"
#include "core/AssetImages.h"
#include "core/PersonKey.h"
#include "core/RecordLayout.h"
#include "core/ScenePainter.h"
#include "platform/KeyboardFocus.h"
#include "platform/services/LaterAnswer.h"

#include <QtConcurrent/QtConcurrentRun>

#include <QApplication>
#include <QPointer>

#include <QAccessible>
#include <QContextMenuEvent>
#include <QGestureEvent>
#include <QImageReader>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPinchGesture>
#include <QSvgRenderer>
#include <QTapAndHoldGesture>
#include <QWheelEvent>

#include <QPainter>
#include <QScrollBar>
#include <QScroller>
#include <cmath>
#include <utility>

ChartView::ChartView(QWidget* parent)
    : QAbstractScrollArea(parent)
{
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    QScroller::grabGesture(viewport(), QScroller::LeftMouseButtonGesture);
    viewport()->grabGesture(Qt::PinchGesture);
    viewport()->grabGesture(Qt::TapAndHoldGesture);
    ChartViewAccessible::install();
    setProperty(KeyboardFocus::drawsOwnFocusProperty, true);
}

void ChartView::setScene(const ChartScene* scene)
{
    m_scene = scene;
    ++m_sceneRevision;
    m_focusIndex = -1;
    m_bounds = measureBounds();
    m_follow = Follow::FirstView;
    applyFollow();
}

void ChartView::sceneRestyled()
{
    const QRectF bounds = measureBounds();
    if (bounds != m_bounds) {
        m_bounds = bounds;
        const bool placing = std::exchange(m_placing, true);
        updateScrollRanges();
        m_placing = placing;
    }
    viewport()->update();
}

void ChartView::setBackdrop(const QColor& rootColor, const QString& pictureName)
{
    if (rootColor == m_rootColor && pictureName == m_pictureName)
        return;
    m_rootColor = rootColor;
    m_pictureName = pictureName;
    m_backgroundStale = true;
    ++m_backdropGeneration;
    viewport()->update();
}

double ChartView::fittedZoom() const
{
    if (m_bounds.isEmpty() || viewport()->width() <= 0 || viewport()->height() <= 0)
        return 1.0;
    const double fit
        = std::min(viewport()->width() / m_bounds.width(), viewport()->height() / m_bounds.height());
    // Never larger than the chart's own size: a small family on a big screen stays in proportion.
    return std::clamp(fit, minimumZoom, 1.0);
}

double ChartView::readableZoom()
{
    static const double captionPixels = ScenePainter::captionFont().pixelSize();
    return minimumCaptionPixels / captionPixels;
}

QRectF ChartView::measureBounds() const
{
    if (!m_scene)
        return {};
    QRectF drawn;
    // Captions under full names or life years may grow downwards.
    const bool tallCaptions = m_scene->settings.fullNames || m_scene->settings.lifeYears;
    for (const SceneView& v : m_scene->views) {
        QRectF rect(v.center - QPointF(v.size.width() / 2, v.size.height() / 2), v.size);
        if (tallCaptions && v.kind == ViewKind::Label)
            rect.setHeight(std::max(rect.height(), ScenePainter::maxCaptionHeight));
        drawn |= rect;
    }
    for (const QRectF& line : m_scene->connectors)
        drawn |= line.normalized();
    // A little air around the outermost boxes. The scene's frame is not used: its
    // margins are wide and uneven, so a view of it stands off-centre in empty space.
    return drawn.isEmpty() ? QRectF() : drawn.adjusted(-margin, -margin, margin, margin);
}

void ChartView::setZoom(double zoom, const QPointF& anchor)
{
    zoom = std::clamp(zoom, minimumZoom, maximumZoom);
    m_follow = Follow::Centre; // the user's zoom holds until the next chart or Fit
    const bool middle = anchor.x() < 0;
    const QPointF contentPoint = toContent(middle ? viewportCentre() : anchor);
    m_zoom = zoom;
    const bool placing = std::exchange(m_placing, true); // a scroll bar showing resizes within
    updateScrollRanges();
    const QPointF at = middle ? viewportCentre() : anchor;
    // Keep the point under the fingers where it was.
    const QPointF moved = (contentPoint - contentRect().topLeft()) * m_zoom - at;
    horizontalScrollBar()->setValue(qRound(moved.x()));
    verticalScrollBar()->setValue(qRound(moved.y()));
    m_placing = placing;
    rememberCentre();
    viewport()->update();
}

void ChartView::zoomIn()
{
    setZoom(m_zoom * zoomStep);
}

void ChartView::zoomOut()
{
    setZoom(m_zoom / zoomStep);
}

void ChartView::zoomToActualSize()
{
    setZoom(1.0);
}

void ChartView::zoomToFit()
{
    m_follow = Follow::Fit;
    applyFollow();
}

QPointF ChartView::viewportCentre() const
{
    return QPointF(viewport()->width() / 2.0, viewport()->height() / 2.0);
}

void ChartView::applyFollow()
{
    // Placing the chart can bring or take away scroll bars, which changes the room it has:
    // placed again in the new room (it settles at once; a few passes at most).
    for (int pass = 0; pass < 3; ++pass) {
        const QSize room = viewport()->size();
        applyFollowOnce();
        if (viewport()->size() == room)
            break;
    }
    viewport()->update();
}

void ChartView::applyFollowOnce()
{
    switch (m_follow) {
    case Follow::FirstView: {
        // The whole family when it can be read; otherwise readable, around the user.
        m_firstViewFitted = fittedZoom() >= readableZoom();
        if (m_firstViewFitted) {
            showFitted();
            break;
        }
        m_zoom = readableZoom();
        const SceneView* user = nullptr;
        if (m_scene) {
            const QString self = PersonKey::record(RecordLayout::selfRow);
            for (const SceneView& v : m_scene->views) {
                if (v.kind == ViewKind::Box && v.person == self) {
                    user = &v;
                    break;
                }
            }
        }
        centreOn(user ? user->center : m_bounds.center());
        rememberCentre();
        break;
    }
    case Follow::Fit:
        showFitted();
        break;
    case Follow::Centre:
        centreOn(m_centre); // what the user chose to look at, even where a size held it off
        break;
    }
}

void ChartView::showFitted()
{
    m_zoom = fittedZoom();
    centreOn(m_bounds.center());
    rememberCentre();
}

void ChartView::centreOn(const QPointF& contentPoint)
{
    const bool placing = std::exchange(m_placing, true); // a scroll bar showing resizes within
    updateScrollRanges();
    const QPointF scroll = (contentPoint - contentRect().topLeft()) * m_zoom - viewportCentre();
    horizontalScrollBar()->setValue(qRound(scroll.x()));
    verticalScrollBar()->setValue(qRound(scroll.y()));
    m_placing = placing;
}

void ChartView::rememberCentre()
{
    m_centre = toContent(viewportCentre());
}

QRectF ChartView::contentRect() const
{
    return m_bounds;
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
    // A chart fitted to the viewport is not a pixel larger through rounding (which would
    // bring a scroll bar, shrink the viewport and fit again).
    const auto extent = [](double length) { return qCeil(length - 0.01); };
    horizontalScrollBar()->setRange(0, std::max(0, extent(content.width() * m_zoom) - viewport()->width()));
    verticalScrollBar()->setRange(0, std::max(0, extent(content.height() * m_zoom) - viewport()->height()));
    horizontalScrollBar()->setPageStep(viewport()->width());
    verticalScrollBar()->setPageStep(viewport()->height());
    if (!m_layingOut) {
        // Scroll bars come and go now rather than later, so what is placed next is
        // placed in the viewport's final size.
        m_layingOut = true;
        const QSize before = viewport()->size();
        setViewportMargins(0, 0, 0, 0);
        if (viewport()->size() != before)
            updateScrollRanges();
        m_layingOut = false;
    }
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
    if (m_pictureName.isEmpty()) {
        painter.fillRect(viewport()->rect(), m_rootColor);
    } else if (behind.width() <= maxScrollingBackdrop && behind.height() <= maxScrollingBackdrop) {
        const QPixmap& picture = background(behind);
        painter.drawPixmap(QRectF(-scroll, QSizeF(behind)), picture, QRectF(picture.rect()));
    } else { // a chart of thousands of people: the backdrop stays put rather than take gigabytes
        const QPixmap& picture = background(viewport()->size());
        painter.drawPixmap(QRectF(viewport()->rect()), picture, QRectF(picture.rect()));
    }

    painter.translate(contentOrigin());
    painter.scale(m_zoom, m_zoom);
    const QRectF exposed(toContent(event->rect().topLeft()), QSizeF(event->rect().size()) / m_zoom);
    ScenePainter::paintScene(painter, *m_scene, exposed, ScenePainter::Surface::Screen);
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
        const auto same = std::find_if(
            placed.begin(), placed.end(), [&](const Placed& p) { return p.center == v.center; });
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
    const bool press
        = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter || event->key() == Qt::Key_Space;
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

namespace {

// A picture drawn with a renderer of its own, for a worker thread: the shared cache draws
// under a lock, and the screen's own icons would wait on it for the whole picture.
QImage pictureApart(const QString& pictureName, const QSize& pixels)
{
    const QString path = AssetImages::resourcePath(pictureName);
    if (path.isEmpty() || pixels.isEmpty())
        return {};
    if (!path.endsWith(QLatin1String(".svg"))) {
        QImageReader reader(path);
        reader.setScaledSize(pixels);
        return reader.read();
    }
    QSvgRenderer renderer(path);
    if (!renderer.isValid())
        return {};
    QImage picture(pixels, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter, QRectF(QPointF(0, 0), pixels));
    return picture;
}

} // namespace

QImage ChartView::drawBackdrop(const QSize& size, qreal ratio, const QColor& rootColor,
    const QString& pictureName, const QSize& pictureSize, bool apart)
{
    QImage backdrop(size * ratio, QImage::Format_ARGB32_Premultiplied);
    backdrop.setDevicePixelRatio(ratio);
    backdrop.fill(rootColor);
    // On the main thread the picture comes from the shared cache, drawn once per size.
    const QImage picture
        = apart ? pictureApart(pictureName, pictureSize) : AssetImages::image(pictureName, pictureSize);
    if (!picture.isNull()) {
        QPainter painter(&backdrop);
        const QRectF area(QPointF(0, 0), size);
        painter.drawImage(area, picture, ScenePainter::aspectFillSource(picture.size(), area.size() * ratio));
    }
    return backdrop;
}

const QPixmap& ChartView::background(const QSize& size)
{
    if (m_backgroundStale || m_background.isNull()) {
        // A new choice shows at once (warmPictures has usually drawn it already).
        m_background = QPixmap::fromImage(drawBackdrop(
            size, devicePixelRatioF(), m_rootColor, m_pictureName, pictureSize(m_pictureName, size), false));
        m_backgroundSize = size;
        m_backgroundStale = false;
        ++m_backdropGeneration;
    } else if (m_backgroundSize != size) {
        // A zoom or resize step: drawing the picture at a new size takes longer than a
        // frame, so the one at hand is stretched until the sharp one arrives.
        requestBackdrop(size);
    }
    return m_background;
}

void ChartView::requestBackdrop(const QSize& size)
{
    m_wantedBackgroundSize = size;
    if (m_backdropInFlight)
        return; // the latest wish is taken up when the one being drawn arrives
    m_backdropInFlight = true;
    const quint64 generation = m_backdropGeneration;
    const qreal ratio = devicePixelRatioF();
    const QColor rootColor = m_rootColor;
    const QString name = m_pictureName;
    const QSize pixels = pictureSize(name, size);
    runLater([=] { return drawBackdrop(size, ratio, rootColor, name, pixels, true); }, this,
        [this, generation, size](const QImage& backdrop) { backdropArrived(generation, size, backdrop); });
}

void ChartView::backdropArrived(quint64 generation, const QSize& size, QImage backdrop)
{
    m_backdropInFlight = false;
    if (generation != m_backdropGeneration || m_backgroundStale)
        return; // another choice came meanwhile; it was drawn when chosen
    m_background = QPixmap::fromImage(std::move(backdrop));
    m_backgroundSize = size;
    viewport()->update();
    if (m_wantedBackgroundSize != size)
        requestBackdrop(m_wantedBackgroundSize);
}

void ChartView::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    // A scroll bar coming or going leaves what the user scrolled to where it was;
    // a new window size keeps the middle of the view in the middle.
    const bool scrollBarsOnly = size() == m_areaSize;
    m_areaSize = size();
    if (m_follow == Follow::Centre && scrollBarsOnly) {
        const bool placing = std::exchange(m_placing, true);
        updateScrollRanges();
        m_placing = placing;
        return;
    }
    applyFollow();
}

void ChartView::doubleTap(const QPointF& at)
{
    // On the fitted chart: closer, where it was tapped; otherwise back to the fitted view.
    if (isFitted() && qFuzzyCompare(m_zoom, fittedZoom()))
        setZoom(std::max(1.0, 2 * m_zoom), at);
    else
        zoomToFit();
}

void ChartView::wheelEvent(QWheelEvent* event)
{
    if (event->modifiers() & Qt::ControlModifier) {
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
            setZoom(m_zoom * pinch->scaleFactor(), viewport()->mapFromGlobal(pinch->centerPoint().toPoint()));
            return true;
        }
        // A long press on a box is its right-click.
        if (auto* hold = static_cast<QTapAndHoldGesture*>(gestures->gesture(Qt::TapAndHoldGesture))) {
            if (hold->state() == Qt::GestureFinished) {
                const QPoint global = hold->position().toPoint();
                if (const auto tag = buttonAt(viewport()->mapFromGlobal(global))) {
                    m_pressHeld = true;
                    emit buttonMenuRequested(*tag, global);
                }
            }
            gestures->accept(hold);
            return true;
        }
    }
    if (event->type() == QEvent::NativeGesture) {
        // A touchpad's pinch arrives as a native zoom gesture: a change of scale by `value`.
        auto* gesture = static_cast<QNativeGestureEvent*>(event);
        if (gesture->gestureType() == Qt::ZoomNativeGesture) {
            setZoom(m_zoom * (1 + gesture->value()), gesture->position());
            return true;
        }
        if (gesture->gestureType() == Qt::SmartZoomNativeGesture) {
            zoomToFit();
            return true;
        }
    }
    return QAbstractScrollArea::viewportEvent(event);
}

void ChartView::contextMenuEvent(QContextMenuEvent* event)
{
    std::optional<qint64> tag;
    QPoint at = event->globalPos();
    if (event->reason() == QContextMenuEvent::Keyboard) {
        tag = focusedButton();
        if (tag)
            at = viewport()->mapToGlobal(toViewport(buttonRect(*tag).center()).toPoint());
    } else {
        tag = buttonAt(viewport()->mapFromGlobal(event->globalPos()));
    }
    if (!tag) {
        event->ignore();
        return;
    }
    event->accept();
    emit buttonMenuRequested(*tag, at);
}

void ChartView::scrollContentsBy(int, int)
{
    if (!m_placing) {
        // The user scrolled: a resize from now on keeps what they look at.
        if (m_follow == Follow::FirstView)
            m_follow = m_firstViewFitted ? Follow::Fit : Follow::Centre;
        rememberCentre();
    }
    viewport()->update();
}

void ChartView::mousePressEvent(QMouseEvent* event)
{
    m_pressPosition = event->position();
    m_pressHeld = false;
    QAbstractScrollArea::mousePressEvent(event);
}

void ChartView::mouseReleaseEvent(QMouseEvent* event)
{
    QAbstractScrollArea::mouseReleaseEvent(event);
    // The right button opens the box's menu (a context menu event), never its photo.
    if (event->button() == Qt::RightButton || m_pressHeld)
        return;
    // A tap, not the end of a drag.
    if ((event->position() - m_pressPosition).manhattanLength() > 8) {
        m_lastTap.invalidate();
        return;
    }
    if (const auto tag = buttonAt(event->position())) {
        m_lastTap.invalidate();
        emit buttonPressed(*tag);
        return;
    }
    // Two taps on empty space: a double tap. Told from taps, not from double-click
    // events, which the kinetic scroller turns into plain presses.
    if (m_lastTap.isValid() && m_lastTap.elapsed() <= QApplication::doubleClickInterval()
        && (event->position() - m_lastTapPosition).manhattanLength() <= 16) {
        m_lastTap.invalidate();
        doubleTap(event->position());
        return;
    }
    m_lastTap.start();
    m_lastTapPosition = event->position();
}
