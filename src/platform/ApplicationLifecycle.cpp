/*
 * Turns Qt's application state and the watched window's visibility into one of three states, and
 * calls the delegate callbacks that lead from the previous state to the new one. launch() calls
 * the delegate's launch callback once, then connects applicationStateChanged, aboutToQuit and the
 * window's event filter, and all of these lead into update(). update() works out the state with
 * currentState() and stateOf(), asks transition() for the callbacks in order, stores the new state
 * and then calls each callback. After terminate() the delegate gets no more transition callbacks.
 */
#include "platform/ApplicationLifecycle.h"
#include "platform/ApplicationDelegate.h"

#include <QEvent>
#include <QGuiApplication>
#include <QWidget>

ApplicationLifecycle::ApplicationLifecycle(ApplicationDelegate* delegate, QWidget* window, QObject* parent)
    : QObject(parent)
    , m_delegate(delegate)
    , m_window(window)
{
}

bool ApplicationLifecycle::launch(const QVariantMap& launchOptions)
{
    // A second launch returns true without calling the delegate again or connecting the signals
    // twice.
    if (m_launched)
        return true;
    m_launched = true;
    // The delegate runs before any state signal is connected, so its launch callback always comes
    // before the first transition callback; m_state is still Inactive here.
    const bool launched = m_delegate->applicationDidFinishLaunchingWithOptions(launchOptions);
    connect(qGuiApp, &QGuiApplication::applicationStateChanged, this, &ApplicationLifecycle::update);
    connect(qGuiApp, &QCoreApplication::aboutToQuit, this, &ApplicationLifecycle::terminate);
    if (m_window) {
        // Records whether the window was already visible, so a window that was never shown is not
        // later treated as hidden away.
        m_windowShown = m_window->isVisible();
        m_window->installEventFilter(this);
    }
    // Delivers the first transition from the starting Inactive state; for example, going to Active
    // gives only DidBecomeActive.
    update();
    return launched;
}

QList<ApplicationLifecycle::Callback> ApplicationLifecycle::transition(State from, State to)
{
    using enum State;
    using enum Callback;
    if (from == to)
        return {};
    switch (to) {
    case Active:
        // For example, Background to Active gives WillEnterForeground then DidBecomeActive, while
        // Inactive to Active gives only DidBecomeActive.
        return from == Background ? QList { WillEnterForeground, DidBecomeActive }
                                  : QList { DidBecomeActive };
    case Inactive:
        return from == Background ? QList { WillEnterForeground } : QList { WillResignActive };
    case Background:
        // Active to Background resigns first: WillResignActive, then DidEnterBackground.
        return from == Active ? QList { WillResignActive, DidEnterBackground } : QList { DidEnterBackground };
    }
    return {};
}

ApplicationLifecycle::State ApplicationLifecycle::stateOf(
    Qt::ApplicationState applicationState, bool windowAway)
{
    // A window out of sight is the desktop's background, whatever has focus.
    if (windowAway)
        return State::Background;
    switch (applicationState) {
    case Qt::ApplicationActive:
        return State::Active;
    case Qt::ApplicationInactive:
        return State::Inactive;
    case Qt::ApplicationHidden:
    case Qt::ApplicationSuspended:
        return State::Background;
    }
    // Reached only for a Qt state outside the four handled above.
    return State::Inactive;
}

ApplicationLifecycle::State ApplicationLifecycle::currentState() const
{
    // Away means minimised, or hidden after having been shown once; with no window, or one already
    // destroyed (the QPointer is then null), it is never away.
    const bool away = m_window && (m_window->isMinimized() || (m_windowShown && !m_window->isVisible()));
    return stateOf(QGuiApplication::applicationState(), away);
}

void ApplicationLifecycle::update()
{
    if (m_terminated)
        return;
    const State next = currentState();
    const QList<Callback> callbacks = transition(m_state, next);
    // The state is stored before the callbacks run, so a callback that causes update() to run
    // again compares against the new state instead of repeating these callbacks.
    m_state = next;
    for (Callback callback : callbacks) {
        switch (callback) {
        case Callback::WillResignActive:
            m_delegate->applicationWillResignActive();
            break;
        case Callback::DidEnterBackground:
            m_delegate->applicationDidEnterBackground();
            break;
        case Callback::WillEnterForeground:
            m_delegate->applicationWillEnterForeground();
            break;
        case Callback::DidBecomeActive:
            m_delegate->applicationDidBecomeActive();
            break;
        }
    }
}

void ApplicationLifecycle::terminate()
{
    if (m_terminated)
        return;
    m_terminated = true;
    m_delegate->applicationWillTerminate();
}

bool ApplicationLifecycle::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_window) {
        // Set before update() so that a Show counts; after it, a Hide makes the window away.
        if (event->type() == QEvent::Show)
            m_windowShown = true;
        switch (event->type()) {
        case QEvent::WindowStateChange:
        case QEvent::Show:
        case QEvent::Hide:
        case QEvent::WindowActivate:
        case QEvent::WindowDeactivate:
            update();
            break;
        default:
            break;
        }
    }
    // Events are always passed on; none is filtered out.
    return QObject::eventFilter(watched, event);
}
