/*
 * Drives the chart screen inside the app harness: each test pushes a freshly filled
 * TreeFrameViewController onto the navigation stack, then checks the built scene, the navigation
 * bar's buttons and signals, and where taps on photo buttons land. onScreen turns a scene view's
 * content centre into a viewport point, and the tap tests rely on it agreeing with
 * ChartView::buttonAt at every zoom.
 */
#include "support/AppHarness.h"

#include "chart/ui/ChartView.h"
#include "chart/ui/TreeFrameViewController.h"
#include "platform/NavigationBar.h"
#include "platform/NavigationController.h"
#include "platform/PhoneWindow.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QSignalSpy>
#include <QTest>

namespace {

// The chart screen as the entry form opens it.
class ChartScreen : public ::testing::Test {
protected:
    void SetUp() override
    {
        chart = new TreeFrameViewController;
        chart->kinvoraArr = { "Asha", "Vikram", "", "Meera", "", "", "Kiran", "", "" };
        chart->sibling = 1;
        chart->child = 0;
        app.navigation()->pushViewController(chart, false);
        // The tests read the scene and the view's geometry straight after SetUp, so the push is
        // settled here rather than in each test.
        settle();
    }
    QPointF onScreen(const SceneView& view) const
    {
        // The viewport point showing a view's centre.
        ChartView* v = chart->chartView();
        // origin is the content point shown at the viewport's top-left; subtracting it and scaling
        // by the zoom gives viewport coordinates, e.g. origin (100, 50), centre (150, 80) and zoom
        // 2 give (100, 60).
        const QPointF origin = v->toContent(QPointF(0, 0));
        return (view.center - origin) * v->zoom();
    }
    AppHarness app;
    TreeFrameViewController* chart = nullptr;
};

TEST_F(ChartScreen, BuildsTheChartWhenItLoads)
{
    const ChartScene& scene = chart->scene();
    const SceneView* user = scene.find(ViewKind::Box, 1);
    const SceneView* father = scene.find(ViewKind::Box, 2);
    ASSERT_NE(user, nullptr);
    ASSERT_NE(father, nullptr);
    EXPECT_LT(father->center.y(), user->center.y()) << "parents above the user";
    EXPECT_NE(scene.find(ViewKind::Button, 71), nullptr) << "the user's photo button";
    EXPECT_FALSE(chart->chartView()->contentRect().isEmpty());
}

TEST_F(ChartScreen, NavigationBarHasBackAndOptionAndBackPopsToTheForm)
{
    NavigationItem& item = chart->navigationItem();
    ASSERT_TRUE(item.leftButton);
    ASSERT_TRUE(item.rightButton);
    EXPECT_TRUE(app.navigation()->navigationBar()->isVisible());
    EXPECT_EQ(app.navigation()->navigationBar()->tintColor(), QColor(Qt::white));

    QSignalSpy options(chart, &TreeFrameViewController::optionsRequested);
    item.rightButton->click();
    EXPECT_EQ(options.count(), 1);

    // Back pops the chart, leaving only the form it was pushed from, so the stack holds one
    // controller.
    item.leftButton->click();
    settle();
    EXPECT_EQ(app.navigation()->count(), 1);
}

TEST_F(ChartScreen, TappingAPhotoButtonReportsItsTag)
{
    QSignalSpy photo(chart, &TreeFrameViewController::photoRequested);
    const SceneView* button = chart->scene().find(ViewKind::Button, 71);
    ASSERT_NE(button, nullptr);
    ChartView* view = chart->chartView();
    const QPoint at = onScreen(*button).toPoint();
    ASSERT_TRUE(view->viewport()->rect().contains(at)) << "the user's box is on screen when the chart opens";
    EXPECT_EQ(view->buttonAt(at), 71);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
    ASSERT_EQ(photo.count(), 1);
    EXPECT_EQ(photo.first().first().toLongLong(), 71);
    // Besides the signal, the controller's buttontag() must hold the same tag after the tap.
    EXPECT_EQ(chart->buttontag(), 71);
}

TEST_F(ChartScreen, ZoomKeepsTapsOnTheirButtons)
{
    ChartView* view = chart->chartView();
    for (double zoom : { 0.5, 1.0, 2.0 }) {
        view->setZoom(zoom);
        for (qint64 tag : { 71, 52, 53 }) {
            const SceneView* button = chart->scene().find(ViewKind::Button, tag);
            ASSERT_NE(button, nullptr) << tag;
            const QPointF at = onScreen(*button);
            // At zoom 2 a button can lie past the viewport's edge, where it cannot be tapped, so
            // such buttons are skipped rather than failed.
            if (view->viewport()->rect().contains(at.toPoint()))
                EXPECT_EQ(view->buttonAt(at), tag) << "zoom " << zoom;
        }
    }
}

} // namespace
