/*
 * Tests how AppDelegate answers the application lifecycle callbacks. Most tests call the callbacks
 * directly on a delegate whose window holds a navigation stack of a chosen depth, then read the
 * device orientation and window size. The static orientationOnBecomingActive gives the expected
 * value without a delegate. Launch tests use FakeGAI and FakeAlertPresenter to record the
 * analytics setup and the crash notice. The last test lets ApplicationLifecycle drive the delegate
 * from real window activation.
 */
#include "platform/Alert.h"
#include "platform/ApplicationLifecycle.h"
#include "platform/DeviceOrientation.h"
#include "platform/NavigationController.h"
#include "platform/PhoneWindow.h"
#include "shell/ui/AppDelegate.h"
#include "support/AppHarness.h"
#include "support/CaseName.h"
#include "support/fakes/FakeAlertPresenter.h"
#include "support/fakes/FakeGAI.h"

#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// A window whose navigation stack holds `screens` plain screens.
std::unique_ptr<PhoneWindow> windowWithStack(int screens)
{
    // The root counts as the first screen, so the loop pushes screens - 1 more, without animation.
    auto* navigation = new NavigationController(new ViewController);
    for (int i = 1; i < screens; ++i)
        navigation->pushViewController(new ViewController, false);
    return std::make_unique<PhoneWindow>(navigation);
}

struct StackRow {
    const char* name;
    int screens; // 0: no window at all
    Orientation orientation;
};

class BecomingActive : public testing::TestWithParam<StackRow> { };

TEST_P(BecomingActive, SetsTheOrientationOfTheStack)
{
    const StackRow& row = GetParam();
    // A depth of 0 leaves the delegate with a null window, and becoming active must still work.
    std::unique_ptr<PhoneWindow> window = row.screens > 0 ? windowWithStack(row.screens) : nullptr;
    AppDelegate delegate;
    delegate.setWindow(window.get());
    // Start from the other orientation, so the value is seen to be set.
    const Orientation other
        = row.orientation == Orientation::Portrait ? Orientation::LandscapeRight : Orientation::Portrait;
    if (window)
        window->device().setValue(other);

    delegate.applicationDidBecomeActive();

    // The static answer and the delegate's effect must agree, and the device value and the window
    // size both follow the orientation.
    EXPECT_EQ(AppDelegate::orientationOnBecomingActive(window.get()), row.orientation);
    if (window) {
        EXPECT_EQ(window->device().value(), row.orientation);
        EXPECT_EQ(window->size(), PhoneWindow::sizeForOrientation(row.orientation));
    }
}

// Only a stack of exactly three screens turns to landscape right; shallower and deeper stacks stay
// portrait.
INSTANTIATE_TEST_SUITE_P(AppDelegate, BecomingActive,
    testing::Values(StackRow { "no window gives portrait", 0, Orientation::Portrait },
        StackRow { "the entry form alone gives portrait", 1, Orientation::Portrait },
        StackRow { "the chart on the entry form gives portrait", 2, Orientation::Portrait },
        StackRow { "any stack of three screens gives landscape right", 3, Orientation::LandscapeRight },
        StackRow { "home from the preview leaves four screens and gives portrait", 4, Orientation::Portrait },
        StackRow { "five screens give portrait", 5, Orientation::Portrait }),
    RowName());

TEST(AppDelegate, BecomingActiveWithARootThatIsNoNavigationControllerGivesPortrait)
{
    // A plain view controller as root is not a NavigationController, so there is no stack depth to
    // read.
    PhoneWindow window(new ViewController);
    EXPECT_EQ(AppDelegate::orientationOnBecomingActive(&window), Orientation::Portrait);
}

TEST(AppDelegate, LaunchWithoutAnalyticsStillSucceeds)
{
    // Precondition: no analytics instance is installed, so launching must cope without one.
    ASSERT_EQ(GAI::sharedInstance(), nullptr);
    AppDelegate delegate;
    EXPECT_TRUE(delegate.applicationDidFinishLaunchingWithOptions({}));
}

TEST(AppDelegate, LaunchConfiguresAnalyticsOnceInOrder)
{
    FakeGAI gai;
    AppHarness app;
    AppDelegate delegate;
    delegate.setWindow(app.window());
    EXPECT_TRUE(delegate.applicationDidFinishLaunchingWithOptions({}));
    // The fake records each call as text, in order; exactly three calls show that each setting is
    // made once.
    ASSERT_EQ(gai.calls().size(), 3);
    EXPECT_TRUE(gai.calls()[0].startsWith("trackerWithTrackingId:"));
    EXPECT_GT(gai.calls()[0].size(), QString("trackerWithTrackingId:").size())
        << "a tracking identifier is given";
    EXPECT_EQ(gai.calls()[1], "setTrackUncaughtExceptions:YES");
    EXPECT_EQ(gai.calls()[2], "setLogLevel:4");
    // settle lets queued work run before the test checks that no alert was shown.
    settle();
    EXPECT_TRUE(app.alerts().alerts().isEmpty()) << "no crash last time, nothing to say";
}

TEST(AppDelegate, LaunchAfterACrashSaysSoOnTheEntryForm)
{
    FakeGAI gai;
    gai.setPreviousCrashReport("/somewhere/crash-20261213-041500-42.txt");
    AppHarness app;
    FakeAlertPresenter& alerts = app.alerts();
    AppDelegate delegate;
    delegate.setWindow(app.window());
    EXPECT_TRUE(delegate.applicationDidFinishLaunchingWithOptions({}));
    // The crash alert appears asynchronously, so the test waits up to 20 seconds for it.
    ASSERT_TRUE(QTest::qWaitFor([&] { return alerts.alerts().size() == 1; }, 20000))
        << "waited for alerts.alerts().size()";
    const Alert& alert = alerts.alerts().first();
    EXPECT_TRUE(alert.message.contains("stopped unexpectedly last time"));
    EXPECT_FALSE(alert.message.contains("/somewhere")) << "the user is not shown file paths";
    ASSERT_EQ(alert.actions.size(), 1);
    EXPECT_EQ(alert.actions.first().title, "OK");
}

TEST(AppDelegate, EnteringTheForegroundWritesOneDiagnosticLine)
{
    // qInstallMessageHandler takes a plain function pointer, so the lambda cannot capture and must
    // write to a static list. The list is cleared first in case the test runs again.
    static QStringList lines;
    lines.clear();
    const QtMessageHandler previous = qInstallMessageHandler(
        [](QtMsgType, const QMessageLogContext&, const QString& text) { lines.append(text); });
    AppDelegate delegate;
    delegate.applicationWillEnterForeground();
    // The previous handler is restored before checking, so failure messages are handled normally
    // again.
    qInstallMessageHandler(previous);
    EXPECT_EQ(lines.size(), 1);
}

TEST(AppDelegate, TheOtherCallbacksLeaveTheOrientationAlone)
{
    // Three screens would turn landscape on becoming active, so portrait staying shows that these
    // callbacks do not set the orientation.
    auto window = windowWithStack(3);
    AppDelegate delegate;
    delegate.setWindow(window.get());
    window->device().setValue(Orientation::Portrait);
    delegate.applicationWillResignActive();
    delegate.applicationDidEnterBackground();
    delegate.applicationWillTerminate();
    EXPECT_EQ(window->device().value(), Orientation::Portrait);
}

TEST(AppDelegate, TheRealLifeCycleTurnsTheWindowWhenThePreviewIsOnTop)
{
    auto window = windowWithStack(3);
    ASSERT_EQ(window->device().value(), Orientation::Portrait);
    AppDelegate delegate;
    delegate.setWindow(window.get());
    // ApplicationLifecycle forwards the window's activation changes to the delegate.
    ApplicationLifecycle lifecycle(&delegate, window.get());
    EXPECT_TRUE(lifecycle.launch());

    window->show();
    QApplication::setActiveWindow(window.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    // 844 by 390 is the landscape size reached when the three-screen stack becomes active.
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->size() == QSize(844, 390); }, 20000))
        << "waited for window->size()";

    // Home: a fourth screen; leaving and coming back gives portrait.
    auto* navigation = qobject_cast<NavigationController*>(window->rootViewController());
    // With a fourth screen pushed, minimising and restoring makes the window inactive and then
    // active again. That must bring it back to the portrait size.
    navigation->pushViewController(new ViewController, false);
    window->showMinimized();
    window->showNormal();
    QApplication::setActiveWindow(window.get());
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->size() == QSize(390, 844); }, 20000))
        << "waited for window->size()";
}

} // namespace
