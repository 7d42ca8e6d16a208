/*
 * Tests the chart screen's controller as the entry form would show it. The tests cover the chart
 * built on load, the navigation bar and photo-button taps under zoom. They also cover the options
 * menu with its strip of backgrounds and colours, the preview capture, and what is kept when
 * another screen is pushed over the chart. ChartScreen sets the chart's fields and pushes it, and
 * ChartOptions adds pressing controls by accessible name and reading strip cells. The last tests
 * call ChartCapture's static scaleFor and take without any screen.
 */
#include "support/Accessibility.h"
#include "support/AppHarness.h"
#include "support/fakes/FakeImagePickerController.h"

#include "chart/ui/ChartView.h"
#include "chart/ui/PhotoImport.h"
#include "chart/ui/TreeFrameViewController.h"
#include "chart/ui/collectionviewCell.h"
#include "core/BackgroundCatalog.h"
#include "platform/ImageView.h"
#include "platform/NavigationBar.h"
#include "platform/NavigationController.h"
#include "platform/PhoneWindow.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

namespace {

// The chart screen as the entry form opens it.
class ChartScreen : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The fields are set before the push, which loads the chart and builds it from them.
        chart = new TreeFrameViewController;
        chart->kinvoraArr = { "Asha", "Vikram", "", "Meera", "", "", "Kiran", "", "" };
        chart->sibling = 1;
        chart->child = 0;
        app.navigation()->pushViewController(chart, false);
        settle();
    }
    QPointF onScreen(const SceneView& view) const
    {
        // The viewport point showing a view's centre.
        ChartView* v = chart->chartView();
        // toContent gives the content point at the viewport's top-left, and the offset from it
        // times the zoom is the viewport position. For example, origin (100, 50), centre (160, 80)
        // and zoom 2 give (120, 60).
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
    // A smaller y is higher on screen, so the father's box sits above the user's.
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

    QSignalSpy preview(chart, &TreeFrameViewController::previewRequested);
    item.rightButton->click();
    // The right button toggles the menu and emits no preview on its own.
    EXPECT_TRUE(chart->Hidetable()->isVisible()) << "the right button opens the menu";
    EXPECT_EQ(preview.count(), 0) << "and does not capture";

    item.leftButton->click();
    settle();
    // Back pops the chart, leaving only the form on the stack.
    EXPECT_EQ(app.navigation()->count(), 1);
}

TEST_F(ChartScreen, TappingAPhotoButtonReportsItsTag)
{
    QSignalSpy photo(chart, &TreeFrameViewController::photoRequested);
    const SceneView* button = chart->scene().find(ViewKind::Button, 71);
    ASSERT_NE(button, nullptr);
    ChartView* view = chart->chartView();
    const QPoint at = onScreen(*button).toPoint();
    // At the initial zoom and scroll the user's button must be in view; otherwise the click below
    // would land elsewhere.
    ASSERT_TRUE(view->viewport()->rect().contains(at)) << "the user's box is on screen when the chart opens";
    EXPECT_EQ(view->buttonAt(at), 71);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
    ASSERT_EQ(photo.count(), 1);
    EXPECT_EQ(photo.first().first().toLongLong(), 71);
    // The tag is kept once the user takes one of the chooser's actions.
    chart->photoImport()->setPicker(std::make_unique<FakeImagePickerController>());
    // A fake picker is installed before Gallery so no real dialog opens; taking the action records
    // the tag.
    ASSERT_TRUE(app.alerts().trigger("Gallery"));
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
            // At each zoom, buttons scrolled out of view are skipped, since only points inside the
            // viewport can be hit-tested.
            if (view->viewport()->rect().contains(at.toPoint()))
                EXPECT_EQ(view->buttonAt(at), tag) << "zoom " << zoom;
        }
    }
}

// The screen's controls as a user reaches them: through their accessible names.
class ChartOptions : public ChartScreen {
protected:
    bool press(const QString& name)
    {
        // Presses a control found by accessible name anywhere in the window, then settles so the
        // screen reflects the result before the caller checks it.
        const bool pressed = pressAccessible(app.window(), name);
        settle();
        return pressed;
    }
    collectionviewCell* swatch(int item) const
    {
        // Strip cells are read as collectionviewCell to reach their image views and chosen mark.
        return static_cast<collectionviewCell*>(chart->collectionView()->cellForItem(item));
    }
};

TEST_F(ChartOptions, AFreshScreenShowsTheInitialColourWithMenuAndStripHidden)
{
    // The initial colour name has no leading #, unlike colours picked from the strip.
    EXPECT_EQ(chart->selectimageName, "90A4AE");
    EXPECT_EQ(chart->rootBackgroundColor(), QColor("#90A4AE"));
    EXPECT_TRUE(chart->paperImage().isEmpty());
    EXPECT_TRUE(chart->Hidetable()->isHidden());
    EXPECT_TRUE(chart->collectionView()->isHidden());
    EXPECT_TRUE(chart->shouldAutorotate());
    EXPECT_EQ(chart->OptionArr, QStringList({ "Background", "BG Color", "Preview", "Chart settings" }));
}

TEST_F(ChartOptions, HidingTheMenuHidesTheStripAndTheNextTapShowsTheMenuAlone)
{
    ASSERT_TRUE(press("Options"));
    // Hiding the menu also hides the strip, and the next didTapOption shows the menu with the
    // strip still hidden.
    EXPECT_TRUE(chart->Hidetable()->isVisible());
    EXPECT_TRUE(chart->collectionView()->isHidden()) << "the menu opens alone";
    ASSERT_TRUE(press("Background"));
    EXPECT_TRUE(chart->collectionView()->isVisible());
    ASSERT_TRUE(press("Options"));
    EXPECT_TRUE(chart->Hidetable()->isHidden());
    EXPECT_TRUE(chart->collectionView()->isHidden());
    chart->didTapOption();
    settle();
    EXPECT_TRUE(chart->Hidetable()->isVisible());
    EXPECT_TRUE(chart->collectionView()->isHidden());
}

TEST_F(ChartOptions, TheStripListsFifteenPicturesOrFortyColoursAndSwitchesWithoutClosing)
{
    ASSERT_TRUE(press("Options"));
    ASSERT_TRUE(press("BG Color"));
    // The colours strip has 40 items ending in black then white, with item 0, the initial colour,
    // marked chosen. Switching to Background lists 15 pictures without hiding the strip.
    EXPECT_EQ(chart->collectionView()->numberOfItems(), 40);
    EXPECT_EQ(chart->collectionView()->accessibleName(), "Colours");
    ASSERT_NE(swatch(39), nullptr);
    EXPECT_EQ(swatch(39)->imageCell->backgroundColor(), QColor(Qt::white));
    EXPECT_EQ(swatch(38)->imageCell->backgroundColor(), QColor(Qt::black));
    EXPECT_TRUE(swatch(0)->isChosen()) << "the initial colour is marked";
    ASSERT_TRUE(press("Background"));
    EXPECT_TRUE(chart->collectionView()->isVisible());
    EXPECT_EQ(chart->collectionView()->numberOfItems(), 15);
    EXPECT_EQ(chart->collectionView()->accessibleName(), "Backgrounds");
    EXPECT_FALSE(swatch(0)->imageCell->image().isNull()) << "a thumbnail";
    // Picture cells carry a thumbnail in imageCell and leave imageBackground empty.
    EXPECT_TRUE(swatch(0)->imageBackground->image().isNull());
    EXPECT_NE(findAccessible(app.window(), "Honeycomb"), nullptr);
}

TEST_F(ChartOptions, APictureThenAColourRestyleTheScreen)
{
    ASSERT_TRUE(press("Options"));
    ASSERT_TRUE(press("Background"));
    ASSERT_TRUE(press("Kraft paper"));
    // Picking a picture records its file as both the selection and the paper, turns the root
    // colour white behind it and marks item 0.
    EXPECT_EQ(chart->selectimageName, "background_one.png");
    EXPECT_EQ(chart->paperImage(), "background_one.png");
    EXPECT_EQ(chart->rootBackgroundColor(), QColor(Qt::white));
    EXPECT_TRUE(chart->collectionView()->isVisible()) << "the strip stays open after a tap";
    EXPECT_TRUE(swatch(0)->isChosen());

    ASSERT_TRUE(press("BG Color"));
    ASSERT_TRUE(press("Pink"));
    // A colour then clears the paper, and the mark moves from item 0 to Pink at item 3.
    EXPECT_EQ(chart->selectimageName, "#E91E63") << "the colour with its #";
    EXPECT_TRUE(chart->paperImage().isEmpty());
    EXPECT_EQ(chart->rootBackgroundColor(), QColor("#E91E63"));
    EXPECT_FALSE(swatch(0)->isChosen());
    EXPECT_TRUE(swatch(3)->isChosen());
}

TEST_F(ChartOptions, ThePaintedScreenShowsTheChoice)
{
    ASSERT_TRUE(press("Options"));
    ASSERT_TRUE(press("BG Color"));
    ASSERT_TRUE(press("Pink"));
    ChartView* view = chart->chartView();
    const QImage shot = view->viewport()->grab().toImage();
    // A corner of the viewport holds no box: it shows the background.
    EXPECT_EQ(shot.pixelColor(2, 2), QColor("#E91E63"));
}

TEST_F(ChartOptions, PreviewCapturesTheWholeChartAloneAndLeavesTheScreenAsItWas)
{
    ChartView* view = chart->chartView();
    // The view is zoomed and scrolled halfway first. The capture's size and the unchanged scroll
    // position afterwards then show that the capture covers the whole content, whatever the view
    // shows.
    view->setZoom(2.0);
    view->horizontalScrollBar()->setValue(view->horizontalScrollBar()->maximum() / 2);
    view->verticalScrollBar()->setValue(view->verticalScrollBar()->maximum() / 2);
    const QPoint scrolled(view->horizontalScrollBar()->value(), view->verticalScrollBar()->value());
    ASSERT_TRUE(press("Options"));
    ASSERT_TRUE(press("Background"));
    ASSERT_TRUE(press("Wood planks"));

    QSignalSpy preview(chart, &TreeFrameViewController::previewRequested);
    ASSERT_TRUE(press("Preview"));
    // The capture arrives later, hence the wait.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !preview.isEmpty(); })) << "the capture is drawn off the window";
    ASSERT_EQ(preview.count(), 1);
    const auto capture = preview.first().first().value<ChartCapture>();
    const QSizeF content = chart->scene().scrollContentSize;
    EXPECT_EQ(capture.imageC.size(), content.toSize()) << "one pixel per point of the whole content";
    EXPECT_EQ(capture.imageName, "background_two.png");
    ASSERT_NE(capture.scene, nullptr);
    EXPECT_EQ(capture.imageC.pixelColor(0, 0).alpha(), 0) << "no background in the capture";
    const SceneView* user = chart->scene().find(ViewKind::Box, 1);
    ASSERT_NE(user, nullptr);
    const QPointF origin = chart->scene().frame.normalized().topLeft();
    // Capture pixels are content coordinates minus the frame's top-left. A point 30 left and 30
    // down from the user's box centre is still inside the box and opaque, while corner (0, 0)
    // stays transparent.
    const QPoint inUserBox = (user->center - origin + QPointF(-30, 30)).toPoint();
    EXPECT_EQ(capture.imageC.pixelColor(inUserBox).alpha(), 255) << "the user's box is drawn";

    EXPECT_EQ(QPoint(view->horizontalScrollBar()->value(), view->verticalScrollBar()->value()), scrolled);
    EXPECT_EQ(chart->paperImage(), "background_two.png") << "the picture stays behind the chart";
    EXPECT_TRUE(chart->collectionView()->isVisible()) << "the strip stays open after Preview";
}

TEST_F(ChartOptions, PreviewBeforeAnyPickHandsOnTheInitialColour)
{
    QSignalSpy preview(chart, &TreeFrameViewController::previewRequested);
    ASSERT_TRUE(press("Options"));
    ASSERT_TRUE(press("Preview"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !preview.isEmpty(); })) << "the capture is drawn off the window";
    ASSERT_EQ(preview.count(), 1);
    // Before any pick, the preview carries the initial colour name unchanged.
    EXPECT_EQ(preview.first().first().value<ChartCapture>().imageName, "90A4AE");
}

TEST_F(ChartOptions, APreviewChosenAgainWhileTheCaptureIsDrawnShowsOnePreviewAndTheNextChoiceAnother)
{
    QSignalSpy preview(chart, &TreeFrameViewController::previewRequested);
    const IndexPath previewRow { 0, 2 };
    // Row 2 of section 0 is Preview, its place in OptionArr; it is chosen twice before the capture
    // finishes.
    chart->didSelectRowAtIndexPath(chart->Hidetable(), previewRow);
    chart->didSelectRowAtIndexPath(chart->Hidetable(), previewRow);
    EXPECT_EQ(preview.count(), 0) << "the capture is drawn off the window's thread";
    ASSERT_TRUE(QTest::qWaitFor([&] { return !preview.isEmpty(); }));
    settle();
    // The second choice, made while a capture is pending, adds no preview; a choice made after it
    // finishes captures again.
    EXPECT_EQ(preview.count(), 1) << "one preview for a double choice";

    chart->didSelectRowAtIndexPath(chart->Hidetable(), previewRow);
    ASSERT_TRUE(QTest::qWaitFor([&] { return preview.count() == 2; })) << "a later choice captures again";
}

TEST_F(ChartOptions, LeavingTheScreenResetsTheModelButKeepsTheChartAndItsStyle)
{
    ASSERT_TRUE(press("Options"));
    ASSERT_TRUE(press("Background"));
    ASSERT_TRUE(press("Sky"));
    const size_t views = chart->scene().views.size();
    ASSERT_FALSE(chart->model().kinvoraLevel.isEmpty());

    // Pushing another screen clears the model's levels, kinvoraArr and sibling. Popping back keeps
    // the scene views, the picked background and the open strip, but the menu comes back closed.
    app.navigation()->pushViewController(new ViewController, false);
    settle();
    EXPECT_TRUE(chart->model().kinvoraLevel.isEmpty());
    EXPECT_TRUE(chart->model().kinvoraTreeLevel1.isEmpty());
    EXPECT_TRUE(chart->kinvoraArr.isEmpty());
    EXPECT_EQ(chart->sibling, 0);

    app.navigation()->popViewController(false);
    settle();
    EXPECT_EQ(chart->scene().views.size(), views) << "the chart's views stay";
    EXPECT_EQ(chart->selectimageName, "background_three.png");
    EXPECT_EQ(chart->paperImage(), "background_three.png");
    EXPECT_TRUE(chart->collectionView()->isVisible());
    EXPECT_FALSE(chart->Hidetable()->isVisible()) << "the menu is closed on coming back";
}

TEST(ChartCaptureScale, HugeChartsAreCapturedAtTheLargestScaleThatFits)
{
    // 2000 by 1500 fits at scale 1. 10000 by 10000 is 100 megapixels, and 0.8 brings it to 8000 by
    // 8000, which is 64 megapixels. A million-point side is cut to 32767 pixels, so its scale is
    // 32767 over a million. An empty size gives 0.
    EXPECT_EQ(ChartCapture::scaleFor(QSizeF(2000, 1500)), 1.0);
    EXPECT_DOUBLE_EQ(ChartCapture::scaleFor(QSizeF(10000, 10000)), 0.8) << "64 megapixels";
    EXPECT_DOUBLE_EQ(ChartCapture::scaleFor(QSizeF(1'000'000, 1500)), 32767.0 / 1'000'000) << "longest side";
    EXPECT_EQ(ChartCapture::scaleFor(QSizeF()), 0.0);
}

TEST(ChartCaptureScale, AnEmptyContentGivesNoCapture)
{
    ChartScene empty;
    empty.scrollContentSize = QSizeF(0, 0);
    // A zero content size yields a null image instead of a capture.
    EXPECT_TRUE(ChartCapture::take(empty, "90A4AE").imageC.isNull());
}

} // namespace
