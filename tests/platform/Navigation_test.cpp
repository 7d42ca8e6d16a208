/*
 * Covers the navigation stack, modal presentation, storyboard lookup, device orientation and the
 * fake alert presenter, each test building its own PhoneWindow. RecordingScreen appends "name
 * event" strings to a shared list, so a test can compare the exact order of the load, willAppear
 * and didDisappear calls a push or pop makes. ShapedScreen declares a preferred orientation and
 * whether it rotates, and records the orientation it saw in viewWillAppear, so tests can tell
 * whether the device turned before the screen appeared.
 */
#include "platform/DeviceOrientation.h"
#include "platform/NavigationBar.h"
#include "platform/NavigationController.h"
#include "platform/PhoneWindow.h"
#include "platform/Storyboard.h"
#include "platform/ViewController.h"
#include "support/AppHarness.h"
#include "support/fakes/FakeAlertPresenter.h"

#include <QToolButton>

#include <gtest/gtest.h>

namespace {

// Records its life-cycle calls.
class RecordingScreen : public ViewController {
public:
    // The log is not owned; the list must outlive the screen.
    explicit RecordingScreen(QStringList* log, QString name)
        : m_log(log)
        , m_name(std::move(name))
    {
    }
    void viewDidLoad() override { m_log->append(m_name + " load"); }
    void viewWillAppear(bool) override { m_log->append(m_name + " willAppear"); }
    void viewDidDisappear(bool) override { m_log->append(m_name + " didDisappear"); }

private:
    QStringList* m_log;
    QString m_name;
};

TEST(Navigation, PushAndPopChangeTheStackAtOnceWithTheLifeCycle)
{
    QStringList log;
    auto* root = new RecordingScreen(&log, "root");
    PhoneWindow window(new NavigationController(root));
    window.show();
    auto* navigation = qobject_cast<NavigationController*>(window.rootViewController());
    EXPECT_EQ(navigation->count(), 1);
    log.clear();

    auto* second = new RecordingScreen(&log, "second");
    navigation->pushViewController(second, true);
    EXPECT_EQ(navigation->count(), 2);
    EXPECT_EQ(navigation->topViewController(), second);
    EXPECT_EQ(second->navigationController(), navigation);
    // The new screen loads and is about to appear before the old one has disappeared.
    EXPECT_EQ(log, QStringList({ "second load", "second willAppear", "root didDisappear" }));

    log.clear();
    navigation->popViewController(true);
    EXPECT_EQ(navigation->count(), 1);
    EXPECT_EQ(log, QStringList({ "root willAppear", "second didDisappear" }));
    // Popping the root returns null and leaves the stack at one.
    EXPECT_EQ(navigation->popViewController(true), nullptr) << "the root is never popped";
}

TEST(Navigation, BarFollowsTheTopScreensItem)
{
    QStringList log;
    auto* root = new RecordingScreen(&log, "root");
    // Set before the window is built, so the bar starts out hidden.
    root->navigationItem().barHidden = true;
    PhoneWindow window(new NavigationController(root));
    window.show();
    auto* navigation = qobject_cast<NavigationController*>(window.rootViewController());
    EXPECT_FALSE(navigation->navigationBar()->isVisible());
    auto* second = new RecordingScreen(&log, "second");
    second->navigationItem().barTintColor = Qt::white;
    navigation->pushViewController(second, false);
    EXPECT_TRUE(navigation->navigationBar()->isVisible());
    EXPECT_EQ(navigation->navigationBar()->tintColor(), QColor(Qt::white));

    // Back on a screen that hides the bar, the bar goes again.
    ASSERT_EQ(navigation->popViewController(false), second);
    EXPECT_FALSE(navigation->navigationBar()->isVisible());
}

// Hides the bar while it loads, as a full-screen preview does.
class BarlessScreen : public ViewController {
public:
    // Hides the bar while loading; the test checks this does not touch the item of the screen
    // beneath.
    void viewDidLoad() override { setNavigationBarHidden(true); }
};

TEST(Navigation, AScreenThatHidesTheBarWhileLoadingLeavesTheScreenBelowItsBar)
{
    QStringList log;
    PhoneWindow window(new NavigationController(new RecordingScreen(&log, "root")));
    window.show();
    auto* navigation = qobject_cast<NavigationController*>(window.rootViewController());
    auto* chart = new RecordingScreen(&log, "chart");
    auto* back = new QToolButton;
    back->setText("Back");
    chart->navigationItem().leftButton = back;
    navigation->pushViewController(chart, false);
    ASSERT_TRUE(navigation->navigationBar()->isVisible());

    // Twice: the second trip must find the bar as the first left it.
    for (int trip = 0; trip < 2; ++trip) {
        SCOPED_TRACE(trip);
        navigation->pushViewController(new BarlessScreen, false);
        EXPECT_FALSE(navigation->navigationBar()->isVisible());
        EXPECT_FALSE(chart->navigationItem().barHidden) << "the preview hid the chart's bar";
        navigation->popViewController(false);
        EXPECT_TRUE(navigation->navigationBar()->isVisible());
        EXPECT_TRUE(back->isVisible());
        // The back button is laid out again with a real width, not just marked visible.
        EXPECT_GT(back->width(), 0);
    }
}

TEST(Navigation, OverCurrentContextShowsThePresenterAsAPictureAndDismissBringsItBack)
{
    QStringList log;
    auto* root = new RecordingScreen(&log, "root");
    PhoneWindow window(new NavigationController(root));
    window.show();
    auto* sheet = new RecordingScreen(&log, "sheet");
    sheet->setModalPresentationStyle(ModalPresentationStyle::OverCurrentContext);
    root->presentViewController(sheet, false);
    EXPECT_EQ(root->presentedViewController(), sheet);
    EXPECT_EQ(sheet->presentingViewController(), root);
    // Covered: out of reach, but seen beneath the sheet.
    EXPECT_FALSE(root->isVisible());
    // Looked up by object name; it exists only while something covers the presenter.
    ASSERT_NE(window.findChild<QWidget*>("CoveredPicture"), nullptr);
    EXPECT_TRUE(window.findChild<QWidget*>("CoveredPicture")->isVisible());
    EXPECT_TRUE(sheet->isVisible());
    // The sheet takes the whole window.
    EXPECT_EQ(sheet->geometry(), window.rect());
    sheet->dismissViewController(false);
    EXPECT_EQ(root->presentedViewController(), nullptr);
    EXPECT_TRUE(root->isVisible());
    EXPECT_EQ(window.findChild<QWidget*>("CoveredPicture"), nullptr);
    settle();
}

TEST(Storyboard, UnknownIdentifierIsAClearErrorNotACrash)
{
    Storyboard storyboard;
    storyboard.registerScreen("Known", [] { return new ViewController; });
    // A misspelled identifier gives an error result that names it, rather than a null screen.
    const Result<ViewController*> unknown = storyboard.instantiateViewController("CaptureViewControler");
    ASSERT_FALSE(unknown.ok());
    EXPECT_TRUE(unknown.error().contains("CaptureViewControler"));
    const Result<ViewController*> made = storyboard.instantiateViewController("Known");
    ASSERT_TRUE(made.ok());
    // The caller owns what instantiateViewController makes.
    std::unique_ptr<ViewController> known(made.value());
    EXPECT_NE(known, nullptr);
}

TEST(Storyboard, TypedInstantiationRefusesAScreenOfAnotherClass)
{
    Storyboard storyboard;
    storyboard.registerScreen("Plain", [] { return new ViewController; });
    // Registered as a plain ViewController, so asking for a NavigationController fails, and the
    // error names the identifier.
    const Result<NavigationController*> wrong = storyboard.instantiate<NavigationController>("Plain");
    ASSERT_FALSE(wrong);
    EXPECT_TRUE(wrong.error().contains("Plain")) << wrong.error().toStdString();
    const Result<ViewController*> plain = storyboard.instantiate<ViewController>("Plain");
    ASSERT_TRUE(plain);
    // The typed result is owned by the caller too.
    delete *plain;
}

TEST(Orientation, WindowTakesThePhoneShape)
{
    PhoneWindow window(new ViewController);
    // Portrait is 390 by 844; landscape swaps the two.
    EXPECT_EQ(window.size(), QSize(390, 844));
    window.device().setValue(Orientation::LandscapeRight);
    EXPECT_EQ(window.size(), QSize(844, 390));
    window.device().setValue(Orientation::Portrait);
    EXPECT_EQ(window.size(), QSize(390, 844));
}

// A screen with a declared orientation and rotation policy.
class ShapedScreen : public ViewController {
public:
    ShapedScreen(Orientation orientation, bool rotates)
        : m_orientation(orientation)
        , m_rotates(rotates)
    {
    }
    Orientation preferredOrientation() const override { return m_orientation; }
    bool shouldAutorotate() const override { return m_rotates; }
    void viewWillAppear(bool) override
    {
        // Reads the device at the moment of appearing; with no device it records Portrait.
        seenWhenAppearing = deviceOrientation() ? deviceOrientation()->value() : Orientation::Portrait;
    }
    Orientation seenWhenAppearing = Orientation::Portrait;

private:
    Orientation m_orientation;
    bool m_rotates;
};

TEST(Orientation, NavigationTurnsTheDeviceToTheScreenOnTopBeforeItAppears)
{
    auto* navigation = new NavigationController(new ShapedScreen(Orientation::Portrait, false));
    PhoneWindow window(navigation);
    auto* landscape = new ShapedScreen(Orientation::LandscapeRight, false);
    navigation->pushViewController(landscape, false);
    EXPECT_EQ(window.device().value(), Orientation::LandscapeRight);
    // The screen already saw landscape in viewWillAppear, so the turn comes before it appears.
    EXPECT_EQ(landscape->seenWhenAppearing, Orientation::LandscapeRight);
    EXPECT_EQ(window.size(), QSize(844, 390));
    navigation->popViewController(false);
    // Popping back to the portrait screen turns the device back.
    EXPECT_EQ(window.device().value(), Orientation::Portrait);
    EXPECT_EQ(window.size(), QSize(390, 844));
    settle();
}

TEST(Orientation, TurningTheDeviceIsFollowedOnlyByScreensThatRotate)
{
    auto* navigation = new NavigationController(new ShapedScreen(Orientation::Portrait, false));
    PhoneWindow window(navigation);
    // The fixed portrait screen on top refuses the turn.
    window.rotateDevice(Orientation::LandscapeRight);
    EXPECT_EQ(window.device().value(), Orientation::Portrait) << "a fixed screen keeps its shape";
    navigation->pushViewController(new ShapedScreen(Orientation::Portrait, true), false);
    // The same turn is followed once a rotating screen is on top.
    window.rotateDevice(Orientation::LandscapeRight);
    EXPECT_EQ(window.device().value(), Orientation::LandscapeRight);
    EXPECT_EQ(window.size(), QSize(844, 390));
    settle();
}

TEST(Alerts, FakePresenterRecordsAndTriggersActions)
{
    FakeAlertPresenter alerts;
    ViewController screen;
    bool chosen = false;
    // The fake presenter made above receives this alert instead of showing it.
    screen.presentAlert(
        Alert { "Alert", "Pick", { { "OK", AlertAction::Style::Default, [&] { chosen = true; } } } });
    ASSERT_EQ(alerts.alerts().size(), 1);
    EXPECT_EQ(alerts.lastMessage(), "Pick");
    // An action title that is not in the alert triggers nothing and returns false.
    EXPECT_FALSE(alerts.trigger("Cancel"));
    EXPECT_TRUE(alerts.trigger("OK"));
    EXPECT_TRUE(chosen);
}

} // namespace
