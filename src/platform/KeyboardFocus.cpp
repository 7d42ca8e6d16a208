/*
 * One application-wide event filter draws a ring on any widget focused by Tab, Shift+Tab or a
 * shortcut. It keeps the ring sized to that widget, drops it on any other focus change, and turns
 * an unmodified Return or Enter on a focused button into a click. moveFocus walks the window's
 * focus chain past the cells inside tables and lets each table put the focus at its own edge.
 */
#include "platform/KeyboardFocus.h"
#include "platform/TableView.h"
#include "platform/Theme.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QPainter>

namespace {

// The single instance; install() sets it once.
KeyboardFocus* installed = nullptr;

// Drawn over the focused widget, inside its bounds so a cell or a bar never clips it.
class FocusRing : public QWidget {
public:
    // As a child of the focused widget, the ring is deleted with that widget and drawn above its
    // contents; it ignores the mouse and takes no focus, so it never steals a click or a Tab stop.
    explicit FocusRing(QWidget* around)
        : QWidget(around)
    {
        setObjectName(QStringLiteral("FocusRing"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        setGeometry(around->rect());
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(Theme::accent, 2));
        painter.setBrush(Qt::NoBrush);
        // Example: a widget 16 px high gets radius min(10, 7) = 7, so the corners never overlap.
        const qreal radius = std::min(10.0, std::min(width(), height()) / 2.0 - 1);
        painter.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), radius, radius);
    }
};

bool isKeyboardReason(Qt::FocusReason reason)
{
    return reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason
        || reason == Qt::ShortcutFocusReason;
}

} // namespace

void KeyboardFocus::install()
{
    if (installed || !qApp)
        return;
    installed = new KeyboardFocus;
    // Parented to the application, so it is deleted with it.
    installed->setParent(qApp);
    qApp->installEventFilter(installed);
}

QWidget* KeyboardFocus::ring()
{
    return installed ? installed->m_ring.data() : nullptr;
}

bool KeyboardFocus::takesTab(const QWidget* widget)
{
    // All of Qt::TabFocus must be set (StrongFocus does; ClickFocus alone does not). A widget with
    // a focus proxy is passed over because the proxy takes the focus.
    return widget && !widget->isWindow() && widget->isVisible() && widget->isEnabled()
        && (widget->focusPolicy() & Qt::TabFocus) == Qt::TabFocus && !widget->focusProxy();
}

namespace {

const TableView* tableAround(const QWidget* widget)
{
    // The search stops at the window, so a table in another window never counts.
    for (const QWidget* w = widget->parentWidget(); w && !w->isWindow(); w = w->parentWidget()) {
        if (auto* table = qobject_cast<const TableView*>(w))
            return table;
    }
    return nullptr;
}

} // namespace

bool KeyboardFocus::moveFocus(
    QWidget* from, bool next, const QWidget* leaving, std::optional<Qt::FocusReason> givenReason)
{
    if (!from)
        return false;
    const Qt::FocusReason reason = givenReason.value_or(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    QWidget* window = from->window();
    QWidget* w = from;
    // The chain is a ring through the whole window: once round is enough.
    for (int guard = 0; guard < 100000; ++guard) {
        w = next ? w->nextInFocusChain() : w->previousInFocusChain();
        // Coming back round to `from` means no other widget took the focus.
        if (!w || w == from)
            return false;
        // Cells inside a table are reached only through the table itself, at its edge, so the
        // order their reused cells were made in never matters.
        if (w->window() != window || w == leaving || tableAround(w))
            continue;
        if (auto* table = qobject_cast<TableView*>(w)) {
            // The table puts the focus on its first or last control for this direction; when it
            // has none, the walk goes on past it.
            if (table->isVisible() && table->focusEdgeControl(next, reason))
                return true;
            continue;
        }
        if (takesTab(w)) {
            w->setFocus(reason);
            return true;
        }
    }
    return false;
}

void KeyboardFocus::showRing(QWidget* around)
{
    // Only one ring exists at a time: the previous one goes first.
    delete m_ring;
    if (!around)
        return;
    m_ring = new FocusRing(around);
    m_ring->show();
}

bool KeyboardFocus::eventFilter(QObject* watched, QEvent* event)
{
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget)
        return false;
    switch (event->type()) {
    case QEvent::FocusIn:
        // Any other focus change (a click, a window gaining focus) removes the ring.
        if (isKeyboardReason(static_cast<QFocusEvent*>(event)->reason()) && !widget->isWindow()
            && !widget->property(drawsOwnFocusProperty).toBool())
            showRing(widget);
        else
            showRing(nullptr);
        break;
    case QEvent::FocusOut:
        // The ring is removed only when it belongs to the widget losing the focus.
        if (m_ring && m_ring->parentWidget() == widget)
            showRing(nullptr);
        break;
    case QEvent::Resize:
        if (m_ring && m_ring->parentWidget() == widget)
            m_ring->setGeometry(widget->rect());
        break;
    case QEvent::KeyPress: {
        auto* key = static_cast<QKeyEvent*>(event);
        auto* button = qobject_cast<QAbstractButton*>(widget);
        if (button && button->hasFocus() && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)
            && key->modifiers() == Qt::NoModifier) {
            button->click();
            // The key is consumed, so the button does not handle it a second time.
            return true;
        }
        break;
    }
    default:
        break;
    }
    // Every other event goes on to its widget.
    return false;
}
