/*
 * Tests ApplicationLifecycle at three levels: the pure transition table that maps a move between
 * Active, Inactive and Background to an ordered list of delegate callbacks, the mapping from Qt's
 * application state plus a minimised flag to one of those states, and a live run in which a real
 * window's showing, minimising, restoring and the end of the event loop drive a recording
 * delegate. Table rows also name their test instances through RowName.
 */
#include "platform/ApplicationDelegate.h"
#include "platform/ApplicationLifecycle.h"
#include "support/CaseName.h"

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

using State = ApplicationLifecycle::State;
using Callback = ApplicationLifecycle::Callback;

// One table row: a readable name, the state left, the state entered, and the callbacks expected in
// exactly this order.
struct TransitionRow {
    const char* name;
    State from;
    State to;
    QList<Callback> callbacks;
};

class Transitions : public testing::TestWithParam<TransitionRow> { };

TEST_P(Transitions, CallTheDelegateInOrder)
{
    const TransitionRow& row = GetParam();
    // The whole list is compared, so an extra, missing or reordered callback fails; Active to
    // Background must give WillResignActive before DidEnterBackground.
    EXPECT_EQ(ApplicationLifecycle::transition(row.from, row.to), row.callbacks);
}

INSTANTIATE_TEST_SUITE_P(ApplicationLifecycle, Transitions,
    testing::Values(TransitionRow { "gaining focus becomes active", State::Inactive, State::Active,
                        { Callback::DidBecomeActive } },
        TransitionRow {
            "losing focus resigns active", State::Active, State::Inactive, { Callback::WillResignActive } },
        TransitionRow { "minimising the active app resigns and enters the background", State::Active,
            State::Background, { Callback::WillResignActive, Callback::DidEnterBackground } },
        TransitionRow { "minimising an inactive app enters the background", State::Inactive,
            State::Background, { Callback::DidEnterBackground } },
        TransitionRow { "coming back with focus enters the foreground and becomes active", State::Background,
            State::Active, { Callback::WillEnterForeground, Callback::DidBecomeActive } },
        TransitionRow { "coming back without focus only enters the foreground", State::Background,
            State::Inactive, { Callback::WillEnterForeground } },
        TransitionRow { "staying active calls nothing", State::Active, State::Active, {} },
        TransitionRow {
            "staying in the background calls nothing", State::Background, State::Background, {} }),
    RowName());

struct StateRow {
    const char* name;
    Qt::ApplicationState applicationState;
    // windowAway stands for a minimised window and outweighs Qt's state: ApplicationActive with a
    // minimised window still maps to Background.
    bool windowAway;
    State state;
};

class States : public testing::TestWithParam<StateRow> { };

TEST_P(States, FollowQtAndTheWindow)
{
    const StateRow& row = GetParam();
    EXPECT_EQ(ApplicationLifecycle::stateOf(row.applicationState, row.windowAway), row.state);
}

INSTANTIATE_TEST_SUITE_P(ApplicationLifecycle, States,
    testing::Values(StateRow { "with focus the app is active", Qt::ApplicationActive, false, State::Active },
        StateRow { "without focus it is inactive", Qt::ApplicationInactive, false, State::Inactive },
        StateRow {
            "hidden by the system it is in the background", Qt::ApplicationHidden, false, State::Background },
        StateRow { "suspended it is in the background", Qt::ApplicationSuspended, false, State::Background },
        StateRow { "a minimised window is the background even with focus", Qt::ApplicationActive, true,
            State::Background },
        StateRow {
            "a minimised window without focus too", Qt::ApplicationInactive, true, State::Background }),
    RowName());

// Records each delegate callback as a short string so tests can compare the exact sequence;
// launchResult chooses what launching answers.
class RecordingDelegate : public ApplicationDelegate {
public:
    bool applicationDidFinishLaunchingWithOptions(const QVariantMap&) override
    {
        calls.append("launch");
        return launchResult;
    }
    void applicationWillResignActive() override { calls.append("willResignActive"); }
    void applicationDidEnterBackground() override { calls.append("didEnterBackground"); }
    void applicationWillEnterForeground() override { calls.append("willEnterForeground"); }
    void applicationDidBecomeActive() override { calls.append("didBecomeActive"); }
    void applicationWillTerminate() override { calls.append("willTerminate"); }

    QStringList calls;
    bool launchResult = true;
};

TEST(ApplicationLifecycle, LaunchAnswersWhatTheDelegateAnswers)
{
    RecordingDelegate delegate;
    delegate.launchResult = false;
    // No window is given; launching needs only the delegate.
    ApplicationLifecycle lifecycle(&delegate, nullptr);
    EXPECT_FALSE(lifecycle.launch());
    // value(0) gives an empty string when no call was made, so an empty list fails the check
    // instead of being indexed.
    EXPECT_EQ(delegate.calls.value(0), "launch");
}

TEST(ApplicationLifecycle, TheWindowsLifeDrivesTheDelegate)
{
    RecordingDelegate delegate;
    QWidget window;
    window.resize(200, 300);
    ApplicationLifecycle lifecycle(&delegate, &window);
    lifecycle.launch();
    // Before show the window is neither shown nor minimised, so launching must not report a move
    // to the background.
    EXPECT_EQ(delegate.calls, QStringList { "launch" }) << "a window not yet shown is not in the background";

    window.show();
    // Making the window active is what lets Qt report the application as active.
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    // The wait looks only at the last call being didBecomeActive, since other calls may come first
    // while the window is being shown; 20000 ms leaves time for a slow window system.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return !delegate.calls.isEmpty() && delegate.calls.last() == QString("didBecomeActive"); },
        20000))
        << "waited for delegate.calls.last()";

    // Calls are cleared before each step so every wait sees only what that step caused.
    delegate.calls.clear();
    window.showMinimized();
    QCoreApplication::processEvents(); // the platform confirms the new state
    // Minimising an active window must resign first and only then enter the background.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            return delegate.calls == QStringList({ "willResignActive", "didEnterBackground" });
        },
        20000))
        << "waited for delegate.calls";

    delegate.calls.clear();
    window.showNormal();
    QApplication::setActiveWindow(&window);
    QCoreApplication::processEvents();
    // Restoring and reactivating must enter the foreground before becoming active.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            return delegate.calls == QStringList({ "willEnterForeground", "didBecomeActive" });
        },
        20000))
        << "waited for delegate.calls";

    delegate.calls.clear();
    // The zero timer quits the loop as soon as exec starts; leaving the loop is expected to
    // produce exactly one willTerminate.
    QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
    QApplication::exec();
    EXPECT_EQ(delegate.calls, QStringList { "willTerminate" });
}

} // namespace
