#include "platform/PhoneWindow.h"
#include "platform/KeyboardFocus.h"
#include "platform/ViewController.h"

#include <QApplication>
#include <QKeyEvent>
#include <QScreen>

PhoneWindow::PhoneWindow(ViewController* root, QWidget* parent)
    : QWidget(parent)
    , m_root(root)
{
    setWindowTitle(
        QStringLiteral("%1 %2").arg(QCoreApplication::applicationName(), QCoreApplication::applicationVersion())
            .trimmed());
    KeyboardFocus::install();
    connect(&m_device, &DeviceOrientation::changed, this, &PhoneWindow::applyOrientation);
    applyOrientation(m_device.value());
    root->setParent(this);
    root->loadViewIfNeeded();
}

QSize PhoneWindow::sizeForOrientation(Orientation orientation)
{
    return orientation == Orientation::LandscapeRight ? portraitSize.transposed() : portraitSize;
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

QRect PhoneWindow::turnedFrame(const QRect& frame, const QMargins& margins, QSize size, const QRect& available)
{
    QRect turned(QPoint(), size.grownBy(margins));
    turned.moveCenter(frame.center());
    if (available.isEmpty())
        return turned;
    // Right and bottom first, so a window bigger than the screen keeps its title bar in view.
    if (turned.right() > available.right())
        turned.moveRight(available.right());
    if (turned.bottom() > available.bottom())
        turned.moveBottom(available.bottom());
    if (turned.left() < available.left())
        turned.moveLeft(available.left());
    if (turned.top() < available.top())
        turned.moveTop(available.top());
    return turned;
}

void PhoneWindow::applyOrientation(Orientation orientation)
{
    const QSize size = sizeForOrientation(orientation);
    if (size == this->size() && minimumSize() == size && maximumSize() == size)
        return;
    if (!isVisible()) {
        setFixedSize(size);
        return;
    }
    // One geometry change, painted once: the minimum and maximum sizes are swapped
    // around a single move-and-resize, and nothing is drawn half turned.
    setUpdatesEnabled(false);
    const QRect frame = frameGeometry();
    const QMargins margins(geometry().left() - frame.left(), geometry().top() - frame.top(),
        frame.right() - geometry().right(), frame.bottom() - geometry().bottom());
    const QRect available = screen() ? screen()->availableGeometry() : QRect();
    const bool turningBack = (frame.topLeft() - m_frameAfterTurn.topLeft()).manhattanLength() <= 2
        && m_frameBeforeTurn.size() == size.grownBy(margins);
    const QRect turned = turningBack ? turnedFrame(m_frameBeforeTurn, margins, size, available)
                                     : turnedFrame(frame, margins, size, available);
    m_frameBeforeTurn = frame;
    m_frameAfterTurn = turned;
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    setGeometry(turned.marginsRemoved(margins));
    setFixedSize(size);
    setUpdatesEnabled(true);
}

void PhoneWindow::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    m_root->setGeometry(rect());
}

bool PhoneWindow::focusNextPrevChild(bool next)
{
    QWidget* focus = QApplication::focusWidget();
    // Nothing focused yet: from the window itself, to its first (or last) stop.
    return KeyboardFocus::moveFocus(focus && focus->window() == this ? focus : this, next);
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
