#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QVariantMap>

class ApplicationDelegate;
class QWidget;

// Drives an ApplicationDelegate from the real application: Qt's application
// state (active, inactive, hidden, suspended), the window being minimised or
// hidden (the desktop's "background"), and quitting.
class ApplicationLifecycle : public QObject {
    Q_OBJECT
public:
    enum class State { Active, Inactive, Background };
    enum class Callback { WillResignActive, DidEnterBackground, WillEnterForeground, DidBecomeActive };

    ApplicationLifecycle(ApplicationDelegate* delegate, QWidget* window, QObject* parent = nullptr);

    // Finishes launching, then follows the application's state from here on.
    bool launch(const QVariantMap& launchOptions = {});

    State state() const { return m_state; }

    // The callbacks, in order, for a change of state.
    static QList<Callback> transition(State from, State to);
    // The app's state from Qt's, and whether its window is away (minimised, or
    // hidden after it was shown).
    static State stateOf(Qt::ApplicationState applicationState, bool windowAway);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    State currentState() const;
    void update();
    void terminate();

    ApplicationDelegate* m_delegate;
    QPointer<QWidget> m_window;
    State m_state = State::Inactive;
    bool m_launched = false;
    bool m_windowShown = false;
    bool m_terminated = false;
};
