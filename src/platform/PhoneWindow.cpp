#include "platform/PhoneWindow.h"
#include "platform/KeyboardFocus.h"
#include "platform/ViewController.h"

#include <QApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QSettings>
#include <QTimer>

namespace {

// Moves `frame` into `available`; right and bottom first, so a frame bigger than the
// screen keeps its top-left corner (and its title bar) in view.
QRect movedInside(QRect frame, const QRect& available)
{
    if (available.isEmpty())
        return frame;
    if (frame.right() > available.right())
        frame.moveRight(available.right());
    if (frame.bottom() > available.bottom())
        frame.moveBottom(available.bottom());
    if (frame.left() < available.left())
        frame.moveLeft(available.left());
    if (frame.top() < available.top())
        frame.moveTop(available.top());
    return frame;
}

QSize roomFor(const QRect& available, const QMargins& margins)
{
    return available.marginsRemoved(margins).size();
}

// `contents` at a size that fits the screen, moved whole onto it.
QRect clampedOnScreen(const QRect& contents, const QRect& available, const QMargins& margins)
{
    if (available.isEmpty())
        return contents;
    const QSize room = roomFor(available, margins);
    const QSize size = contents.size()
                           .expandedTo(PhoneWindow::minimumSizeFor(Orientation::Portrait, available, margins))
                           .boundedTo(room);
    const QRect frame(contents.topLeft() - QPoint(margins.left(), margins.top()), size.grownBy(margins));
    return movedInside(frame, available).marginsRemoved(margins);
}

} // namespace

std::optional<WindowPlace> WindowPlace::read(const QSettings& settings)
{
    const QRect geometry = settings.value(QLatin1String(geometryKey)).toRect();
    if (!geometry.isValid() || geometry.isEmpty())
        return std::nullopt;
    return WindowPlace { settings.value(QLatin1String(screenKey)).toString(), geometry };
}

void WindowPlace::write(QSettings& settings) const
{
    settings.setValue(QLatin1String(screenKey), screenName);
    settings.setValue(QLatin1String(geometryKey), geometry);
}

PhoneWindow::PhoneWindow(ViewController* root, QWidget* parent)
    : QWidget(parent)
    , m_root(root)
{
    setWindowTitle(QStringLiteral("%1 %2")
                       .arg(QCoreApplication::applicationName(), QCoreApplication::applicationVersion())
                       .trimmed());
    KeyboardFocus::install();
    resize(portraitSize);
    setMinimumSize(minimumPortraitSize);
    connect(&m_device, &DeviceOrientation::changed, this, &PhoneWindow::applyOrientation);
    applyOrientation(m_device.value());
    root->setParent(this);
    root->loadViewIfNeeded();
}

QSize PhoneWindow::sizeForOrientation(Orientation orientation)
{
    return orientation == Orientation::LandscapeRight ? portraitSize.transposed() : portraitSize;
}

QSize PhoneWindow::minimumSizeFor(Orientation orientation, const QRect& available, const QMargins& margins)
{
    QSize minimum = minimumPortraitSize;
    if (orientation == Orientation::LandscapeRight)
        minimum.transpose();
    return available.isEmpty() ? minimum : minimum.boundedTo(roomFor(available, margins));
}

QRect PhoneWindow::initialGeometry(const QRect& available, const QMargins& margins)
{
    QRect contents(QPoint(), portraitSize.boundedTo(roomFor(available, margins)));
    contents.moveCenter(available.marginsRemoved(margins).center());
    return contents;
}

QRect PhoneWindow::restoredGeometry(
    const std::optional<WindowPlace>& place, const QList<ScreenArea>& screens, const QMargins& margins)
{
    if (screens.isEmpty())
        return place ? place->geometry : QRect(QPoint(), portraitSize);
    const QRect primary = screens.first().available;
    if (!place)
        return initialGeometry(primary, margins);
    for (const ScreenArea& screen : screens) {
        if (screen.name == place->screenName)
            return clampedOnScreen(place->geometry, screen.available, margins);
    }
    // Its screen is gone: the user's size, in the middle of the primary screen.
    QRect moved = clampedOnScreen(place->geometry, primary, margins);
    moved.moveCenter(primary.marginsRemoved(margins).center());
    return clampedOnScreen(moved, primary, margins);
}

PhoneWindow* PhoneWindow::of(const QWidget* widget)
{
    for (const QWidget* w = widget; w; w = w->parentWidget()) {
        if (auto* window = qobject_cast<PhoneWindow*>(const_cast<QWidget*>(w)))
            return window;
    }
    return nullptr;
}

void PhoneWindow::rotateDevice(Orientation orientation)
{
    if (m_root->topScreen()->shouldAutorotate())
        m_device.setValue(orientation);
}

void PhoneWindow::keepPlaceIn(QSettings* settings)
{
    QList<ScreenArea> screens;
    if (QScreen* primary = QGuiApplication::primaryScreen())
        screens.append({ primary->name(), primary->availableGeometry() });
    for (QScreen* screen : QGuiApplication::screens()) {
        if (screen != QGuiApplication::primaryScreen())
            screens.append({ screen->name(), screen->availableGeometry() });
    }
    const std::optional<WindowPlace> place = WindowPlace::read(*settings);
    const QRect geometry = restoredGeometry(place, screens, frameMargins());
    m_settings = nullptr; // what the restore itself moves is no choice of the user's
    for (QScreen* screen : QGuiApplication::screens()) {
        if (screen->availableGeometry().contains(geometry.center())) {
            setMinimumSize(minimumSizeFor(m_applied, screen->availableGeometry(), frameMargins()));
            break;
        }
    }
    setGeometry(geometry);
    m_settings = settings;
}

QMargins PhoneWindow::frameMargins() const
{
    if (!isVisible())
        return {};
    const QRect frame = frameGeometry();
    return QMargins(geometry().left() - frame.left(), geometry().top() - frame.top(),
        frame.right() - geometry().right(), frame.bottom() - geometry().bottom());
}

QRect PhoneWindow::availableArea() const
{
    return screen() ? screen()->availableGeometry() : QRect();
}

QRect PhoneWindow::turnedFrame(
    const QRect& frame, const QMargins& margins, QSize size, const QRect& available)
{
    QRect turned(QPoint(), size.grownBy(margins));
    turned.moveCenter(frame.center());
    return movedInside(turned, available);
}

void PhoneWindow::applyOrientation(Orientation orientation)
{
    const QRect available = availableArea();
    if (orientation == m_applied)
        return;
    const bool turningForward = orientation == Orientation::LandscapeRight;
    m_applied = orientation;
    // The user's size, turned; shortened where the screen is too small for it, though
    // never below the phone's own size (the turned frame then keeps its title bar in view).
    const QMargins margins = frameMargins();
    QSize size = this->size().transposed();
    if (isVisible() && !available.isEmpty())
        size = size.boundedTo(roomFor(available, margins))
                   .expandedTo(sizeForOrientation(orientation).boundedTo(size));
    const QSize minimum = minimumSizeFor(orientation, isVisible() ? available : QRect(), margins);
    if (!isVisible()) {
        setMinimumSize(minimum.boundedTo(size));
        resize(size);
        return;
    }
    // One geometry change, painted once: nothing is drawn half turned.
    m_turning = true;
    setUpdatesEnabled(false);
    const QRect frame = frameGeometry();
    // Back where the last turn left it, untouched since: exactly to the user's place.
    const bool turningBack = !turningForward && m_frameBeforeTurn.isValid()
        && frame.size() == m_frameAfterTurn.size()
        && (frame.topLeft() - m_frameAfterTurn.topLeft()).manhattanLength() <= 2;
    const QRect turned = turningBack ? movedInside(m_frameBeforeTurn, available)
                                     : turnedFrame(frame, margins, size, available);
    m_frameBeforeTurn = turningForward ? frame : QRect();
    m_frameAfterTurn = turned;
    setMinimumSize(minimum.boundedTo(turned.marginsRemoved(margins).size()));
    setGeometry(turned.marginsRemoved(margins));
    setUpdatesEnabled(true);
    m_turning = false;
}

void PhoneWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // The frame's decorations are known once it is up: keep the whole frame on screen.
    if (m_settings)
        QTimer::singleShot(0, this, &PhoneWindow::keepOnScreen);
}

void PhoneWindow::keepOnScreen()
{
    const QRect available = availableArea();
    if (available.isEmpty() || isMaximized() || isFullScreen())
        return;
    const QRect placed = clampedOnScreen(geometry(), available, frameMargins());
    setMinimumSize(minimumSizeFor(m_applied, available, frameMargins()));
    if (placed != geometry())
        setGeometry(placed);
}

void PhoneWindow::moveEvent(QMoveEvent* event)
{
    QWidget::moveEvent(event);
    rememberPlace();
}

void PhoneWindow::rememberPlace()
{
    // Only the user's portrait place is kept: the preview's turn is not a choice of theirs.
    if (!m_settings || m_turning || !isVisible() || m_applied != Orientation::Portrait
        || windowState() != Qt::WindowNoState)
        return;
    WindowPlace { screen() ? screen()->name() : QString(), geometry() }.write(*m_settings);
}

void PhoneWindow::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    m_root->setGeometry(rect());
    rememberPlace();
}

bool PhoneWindow::focusNextPrevChild(bool next)
{
    QWidget* focus = QApplication::focusWidget();
    // Qt also asks this when the focused widget's screen is hidden (another screen is pushed
    // over it): the focus moves on then, but not by the keyboard, so it wears no ring.
    const auto reason = focus && !focus->isVisible() ? std::optional(Qt::OtherFocusReason) : std::nullopt;
    // Nothing focused yet: from the window itself, to its first (or last) stop.
    return KeyboardFocus::moveFocus(focus && focus->window() == this ? focus : this, next, nullptr, reason);
}

void PhoneWindow::keyPressEvent(QKeyEvent* event)
{
    if (event->key() != Qt::Key_Escape || m_forwardingEscape) {
        QWidget::keyPressEvent(event);
        return;
    }
    // The topmost visible layer of the window hears it.
    const QObjectList layers = children();
    for (auto it = layers.crbegin(); it != layers.crend(); ++it) {
        auto* layer = qobject_cast<QWidget*>(*it);
        if (layer && !layer->isWindow() && layer->isVisible()) {
            if (layer->focusPolicy() == Qt::NoFocus && layer->objectName() == QLatin1String("CoveredPicture"))
                continue;
            QKeyEvent copy(event->type(), event->key(), event->modifiers(), event->text());
            // An ignored key climbs back up to this window: once is enough.
            m_forwardingEscape = true;
            QCoreApplication::sendEvent(layer, &copy);
            m_forwardingEscape = false;
            event->setAccepted(copy.isAccepted());
            return;
        }
    }
    QWidget::keyPressEvent(event);
}
