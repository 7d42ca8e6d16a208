/*
 * Checks the orientation each screen asks for, and how the running app turns its window when the
 * user returns to it. A parameterised suite builds screens from the flow's storyboard by
 * identifier and compares their preferred orientation and autorotation with a table row. The
 * camera screen is checked without being loaded. The RunningApp fixture launches the real life
 * cycle around an AppHarness window. It then pushes and pops screens on the navigation stack,
 * minimising and restoring the window between steps, and checks the window size after each return.
 */
#include "chart/ui/TreeFrameViewController.h"
#include "entry/ui/FirstViewController.h"
#include "platform/ApplicationLifecycle.h"
#include "platform/CameraViewController.h"
#include "platform/NavigationController.h"
#include "platform/PhoneWindow.h"
#include "shell/ui/AppDelegate.h"
#include "shell/ui/AppFlow.h"
#include "support/AppHarness.h"
#include "support/CaseName.h"

#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// One expected policy: `name` becomes the test's name through RowName, and `identifier` is what
// the storyboard instantiates.
struct PolicyRow {
    const char* name;
    const char* identifier;
    Orientation orientation;
    bool autorotates;
};

class ScreenPolicy : public testing::TestWithParam<PolicyRow> { };

TEST_P(ScreenPolicy, IsDeclaredByTheScreen)
{
    const PolicyRow& row = GetParam();
    AppFlow flow;
    // Instantiation can fail; the assert stops the test with the error text before the result is
    // dereferenced.
    Result<ViewController*> made = flow.storyboard().instantiateViewController(row.identifier);
    ASSERT_TRUE(made) << made.error().toStdString();
    // The unique_ptr owns the new screen, so it is deleted when the test ends.
    std::unique_ptr<ViewController> screen(*made);
    EXPECT_EQ(screen->preferredOrientation(), row.orientation);
    EXPECT_EQ(screen->shouldAutorotate(), row.autorotates);
}

INSTANTIATE_TEST_SUITE_P(OrientationPolicy, ScreenPolicy,
    testing::Values(PolicyRow { "the entry form is portrait and fixed", "FirstViewController",
                        Orientation::Portrait, false },
        PolicyRow {
            "the chart is portrait and turns", "TreeFrameViewController", Orientation::Portrait, true }),
    RowName());

TEST(OrientationPolicy, TheCameraOpensInPortrait)
{
    CameraViewController camera; // not loaded: no camera is opened
    EXPECT_EQ(camera.preferredOrientation(), Orientation::Portrait);
}

// The app as it runs: the flow's window, the delegate on the real life cycle.
class RunningApp : public testing::Test {
protected:
    // Members are built in declaration order, so m_app and its window exist before m_lifecycle is
    // given that window here.
    RunningApp()
        : m_lifecycle(&m_delegate, m_app.window())
    {
        // The delegate gets the window before launch, so launching already sees it.
        m_delegate.setWindow(m_app.window());
        m_lifecycle.launch();
    }

    // The user switches to another window and back.
    void leaveAndComeBack()
    {
        // Events are processed after each state change so the minimise and the restore are
        // delivered separately; the fatal assert at the end only leaves this helper, not the
        // calling test.
        m_app.window()->showMinimized();
        QCoreApplication::processEvents();
        m_app.window()->showNormal();
        QApplication::setActiveWindow(m_app.window());
        QCoreApplication::processEvents();
        ASSERT_TRUE(QTest::qWaitForWindowActive(m_app.window()));
    }

    void openChart()
    {
        // Types a name in row 0, then taps the button of the form's last row, whose index is the
        // size of the record's kinvoraVal minus one; the asserts require this to push a
        // TreeFrameViewController as the second screen.
        m_app.type(0, "asha rao");
        m_app.tap(int(m_app.form()->record().kinvoraVal.size()) - 1);
        ASSERT_EQ(m_app.navigation()->count(), 2);
        ASSERT_NE(qobject_cast<TreeFrameViewController*>(m_app.navigation()->topViewController()), nullptr);
    }

    AppHarness m_app;
    AppDelegate m_delegate;
    ApplicationLifecycle m_lifecycle;
};

TEST_F(RunningApp, ComingBackTurnsTheWindowForTheScreenOnTop)
{
    openChart();
    leaveAndComeBack();
    // A width smaller than the height is portrait; 844 x 390 is the landscape size checked below.
    EXPECT_EQ(m_app.window()->size(), QSize(390, 844)) << "the chart on top: portrait";

    // Whatever screen is third on the stack (the preview's place) gets landscape-right.
    m_app.navigation()->pushViewController(new ViewController, false);
    // Pushing alone leaves the size unchanged; it changes only after the window comes back, which
    // may take up to 20000 ms.
    ASSERT_EQ(m_app.window()->size(), QSize(390, 844));
    leaveAndComeBack();
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_app.window()->size() == QSize(844, 390); }, 20000))
        << "waited for m_app.window()->size()";

    // Home: a new entry form on top of the three.
    m_app.navigation()->pushViewController(new FirstViewController, false);
    // With the device set to landscape-right before leaving, coming back must still end in
    // portrait with the entry form on top.
    EXPECT_EQ(m_app.window()->size(), QSize(390, 844)) << "the new entry form turns the device itself";
    m_app.window()->device().setValue(Orientation::LandscapeRight);
    leaveAndComeBack();
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_app.window()->size() == QSize(390, 844); }, 20000))
        << "waited for m_app.window()->size()";

    // Back down to the chart.
    m_app.navigation()->popViewController(false);
    m_app.navigation()->popViewController(false);
    // Settling lets the popped screens' deferred deletes run before the stack count is checked.
    settle();
    ASSERT_EQ(m_app.navigation()->count(), 2);
    m_app.window()->device().setValue(Orientation::LandscapeRight);
    leaveAndComeBack();
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_app.window()->size() == QSize(390, 844); }, 20000))
        << "waited for m_app.window()->size()";
}

} // namespace
