// Zoom and the chart's first view: what a user sees of the family when the chart opens,
// after zooming with the keys, the wheel or a double click, and after the window is resized.
#include "support/AppHarness.h"
#include "support/CaseName.h"
#include "support/ChartSceneProbes.h"
#include "support/FamilyFixtures.h"

#include "chart/ui/ChartView.h"
#include "chart/ui/TreeFrameViewController.h"
#include "core/ChartCapture.h"
#include "core/PersonKey.h"
#include "core/ScenePainter.h"
#include "platform/NavigationController.h"
#include "platform/PhoneWindow.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QPointingDevice>
#include <QScrollBar>
#include <QStyle>
#include <QTest>
#include <QWheelEvent>

#include <QtMath>

namespace {

FamilyFixture smallFamily()
{
    FamilyFixture f;
    f.self = QStringLiteral("Asha Rao");
    f.father = QStringLiteral("Vikram Rao");
    f.mother = QStringLiteral("Meera Rao");
    f.siblings = { QStringLiteral("Kiran") };
    return f;
}

// As wide as the forms allow: six brothers and sisters, five children, four uncles' families.
FamilyFixture largestFamily()
{
    FamilyFixture f = smallFamily();
    f.grandFather = QStringLiteral("Raghav Rao");
    f.grandMother = QStringLiteral("Lata Rao");
    f.siblings = numberedNames(QStringLiteral("Sibling "), 6);
    f.married = true;
    f.spouse = QStringLiteral("Nikhil");
    f.children = numberedNames(QStringLiteral("Child "), 5);
    for (int u = 1; u <= 4; ++u)
        f.uncles.append(marriedUncle(QStringLiteral("Uncle %1").arg(u), QStringLiteral("Aunt %1").arg(u),
            numberedNames(QStringLiteral("Cousin %1.").arg(u), 4)));
    return f;
}

// Lopsided, as an import often is: all the width on the uncles' side, no brothers or children.
FamilyFixture unclesOnlyFamily()
{
    FamilyFixture f = smallFamily();
    f.siblings = {};
    for (int u = 1; u <= 4; ++u)
        f.uncles.append(marriedUncle(QStringLiteral("Uncle %1").arg(u), QStringLiteral("Aunt %1").arg(u),
            numberedNames(QStringLiteral("Cousin %1.").arg(u), 4)));
    return f;
}

class ChartZoom : public ::testing::Test {
protected:
    void open(const FamilyFixture& family)
    {
        const ChartInput input = family.chartInput();
        chart = new TreeFrameViewController;
        chart->kinvoraArr = input.kinvoraArr;
        chart->fatherSibling = input.fatherSibling;
        chart->sibling = input.sibling;
        chart->child = input.child;
        app.navigation()->pushViewController(chart, false);
        settle();
    }
    ChartView* view() const { return chart->chartView(); }
    QRectF onScreen(const SceneView& v) const
    {
        const QRectF r = probe::frameOf(v);
        return QRectF(view()->toViewport(r.topLeft()), view()->toViewport(r.bottomRight()));
    }
    QRectF viewportRect() const { return QRectF(view()->viewport()->rect()); }
    QPointF viewportCentre() const { return viewportRect().center(); }
    const SceneView& userBox() const
    {
        const SceneView* user = probe::showing(chart->scene(), ViewKind::Box, PersonKey::record(0));
        EXPECT_NE(user, nullptr);
        return *user;
    }
    // Every box and caption of the chart lies inside the viewport.
    ::testing::AssertionResult everyBoxShown() const
    {
        const QRectF shown = viewportRect().adjusted(-0.5, -0.5, 0.5, 0.5);
        for (ViewKind kind : { ViewKind::Box, ViewKind::Label }) {
            for (const SceneView* v : probe::viewsOf(chart->scene(), kind)) {
                if (!shown.contains(onScreen(*v)))
                    return ::testing::AssertionFailure()
                        << v->person.toStdString() << " \"" << v->text.toStdString()
                        << "\" is cut or off screen";
            }
        }
        return ::testing::AssertionSuccess();
    }
    // The keys as typed wherever the keyboard is in the window.
    void type(const QKeySequence& keys)
    {
        QWidget* to = QApplication::focusWidget() ? QApplication::focusWidget() : app.window();
        QTest::keySequence(to, keys);
        settle();
    }
    // A double click as the window system sends it: two clicks in quick succession
    // (QTest's double click leaves out the releases a tap is told by).
    void doubleClick(const QPoint& at)
    {
        QTest::mouseClick(view()->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseClick(view()->viewport(), Qt::LeftButton, {}, at);
        settle();
    }
    void resizeWindow(const QSize& size)
    {
        app.window()->resize(size);
        settle();
        ASSERT_EQ(app.window()->size(), size) << "the window refused the size";
    }

    AppHarness app;
    TreeFrameViewController* chart = nullptr;
};

TEST_F(ChartZoom, ASmallFamilyOpensFittedWithEveryBoxAndCaptionOnScreen)
{
    struct Row {
        const char* name;
        FamilyFixture family;
    };
    FamilyFixture married = smallFamily();
    married.married = true;
    married.spouse = QStringLiteral("Nikhil");
    married.children = { QStringLiteral("Dev"), QStringLiteral("Tara") };
    FamilyFixture oneUncle = smallFamily();
    oneUncle.uncles = { unmarriedUncle(QStringLiteral("Ravi")) };
    FamilyFixture alone;
    for (const Row& row :
        { Row { "parents and a brother", smallFamily() }, Row { "married with two children", married },
            Row { "an uncle", oneUncle }, Row { "the user alone", alone } }) {
        SCOPED_TRACE(row.name);
        open(row.family);
        EXPECT_TRUE(view()->isFitted());
        EXPECT_DOUBLE_EQ(view()->zoom(), view()->fittedZoom());
        EXPECT_GE(view()->zoom(), ChartView::readableZoom()) << "captions readable";
        EXPECT_TRUE(everyBoxShown());
        // Fitted tightly: the chart fills the viewport's width or height, or stands at its own size.
        const QSizeF drawn = view()->contentRect().size() * view()->zoom();
        const QSizeF area = viewportRect().size();
        EXPECT_TRUE(
            view()->zoom() == 1.0 || drawn.width() > area.width() - 2 || drawn.height() > area.height() - 2)
            << drawn.width() << "x" << drawn.height() << " in " << area.width() << "x" << area.height();
        // In the middle: as much room on the left as on the right.
        const QRectF bounds(view()->toViewport(view()->contentRect().topLeft()),
            view()->toViewport(view()->contentRect().bottomRight()));
        EXPECT_NEAR(bounds.left(), area.width() - bounds.right(), 2.0);
        EXPECT_NEAR(bounds.top(), area.height() - bounds.bottom(), 2.0);
        app.navigation()->popViewController(false);
        settle();
    }
}

TEST_F(ChartZoom, AWideFamilyOpensReadableAroundTheUserWithTheFatherOnScreen)
{
    struct Row {
        const char* name;
        FamilyFixture family;
    };
    for (const Row& row : { Row { "the largest family", largestFamily() },
             Row { "four uncles' families", unclesOnlyFamily() } }) {
        SCOPED_TRACE(row.name);
        open(row.family);
        ASSERT_LT(view()->fittedZoom(), ChartView::readableZoom()) << "the family is meant not to fit";
        EXPECT_FALSE(view()->isFitted());
        EXPECT_DOUBLE_EQ(view()->zoom(), ChartView::readableZoom());
        EXPECT_NEAR(
            ScenePainter::captionFont().pixelSize() * view()->zoom(), ChartView::minimumCaptionPixels, 0.01);
        // The user's box in the middle, along each side the chart is larger than the screen.
        const QRectF user = onScreen(userBox());
        ASSERT_GT(view()->horizontalScrollBar()->maximum(), 0);
        EXPECT_NEAR(user.center().x(), viewportCentre().x(), 1.0);
        if (view()->verticalScrollBar()->maximum() > 0)
            EXPECT_NEAR(user.center().y(), viewportCentre().y(), 1.0);
        else { // the whole height on screen
            EXPECT_GE(view()->toViewport(view()->contentRect().topLeft()).y(), 0);
            EXPECT_LE(
                view()->toViewport(view()->contentRect().bottomRight()).y(), viewportRect().bottom() + 1);
        }
        const SceneView* father = probe::showing(chart->scene(), ViewKind::Box, PersonKey::record(1));
        ASSERT_NE(father, nullptr);
        EXPECT_TRUE(viewportRect().contains(onScreen(*father))) << "the father is cut";
        app.navigation()->popViewController(false);
        settle();
    }
}

TEST_F(ChartZoom, KeysZoomInOutToActualSizeAndFitWhereverTheKeyboardIs)
{
    open(largestFamily());
    enum class Effect { In, Out, ActualSize, Fit };
    struct Step {
        const char* keys;
        Effect effect;
    };
    // Each twice, and each after the others.
    const Step steps[] = {
        { "Ctrl++", Effect::In },
        { "Ctrl++", Effect::In },
        { "Ctrl+-", Effect::Out },
        { "Ctrl+=", Effect::In },
        { "Ctrl+0", Effect::ActualSize },
        { "Ctrl+0", Effect::ActualSize },
        { "Ctrl+-", Effect::Out },
        { "Ctrl+9", Effect::Fit },
        { "Ctrl++", Effect::In },
        { "F", Effect::Fit },
        { "F", Effect::Fit },
        { "Ctrl+-", Effect::Out },
        { "Ctrl+0", Effect::ActualSize },
    };
    // The keyboard on the chart, on a bar button, and nowhere on the screen.
    QWidget* options = chart->navigationItem().rightButton;
    ASSERT_NE(options, nullptr);
    for (QWidget* focus : { static_cast<QWidget*>(view()), options, static_cast<QWidget*>(nullptr) }) {
        SCOPED_TRACE(focus ? focus->metaObject()->className() : "no focus");
        if (focus)
            focus->setFocus(Qt::OtherFocusReason);
        else if (QApplication::focusWidget())
            QApplication::focusWidget()->clearFocus();
        for (const Step& step : steps) {
            SCOPED_TRACE(step.keys);
            const double before = view()->zoom();
            const QPointF centre = view()->toContent(viewportCentre());
            type(QKeySequence(QString::fromLatin1(step.keys)));
            if (step.effect == Effect::Fit) {
                EXPECT_DOUBLE_EQ(view()->zoom(), view()->fittedZoom());
                EXPECT_TRUE(view()->isFitted());
                EXPECT_TRUE(everyBoxShown());
                continue;
            }
            const double expected = step.effect == Effect::In ? before * ChartView::zoomStep
                : step.effect == Effect::Out                  ? before / ChartView::zoomStep
                                                              : 1.0;
            EXPECT_DOUBLE_EQ(view()->zoom(), expected);
            EXPECT_FALSE(view()->isFitted());
            // A key zooms about the middle of the screen (where the chart is larger than it).
            const QPointF centreNow = view()->toContent(viewportCentre());
            if (view()->horizontalScrollBar()->maximum() > 0)
                EXPECT_NEAR(centreNow.x(), centre.x(), 2.0 / view()->zoom());
            if (view()->verticalScrollBar()->maximum() > 0)
                EXPECT_NEAR(centreNow.y(), centre.y(), 2.0 / view()->zoom());
        }
    }
}

TEST_F(ChartZoom, KeysStillZoomAfterTheWindowIsResizedAndFitFollowsTheNewSize)
{
    open(largestFamily());
    for (const QSize size : { QSize(844, 700), QSize(1200, 800), QSize(390, 844) }) {
        SCOPED_TRACE(size.width());
        resizeWindow(size);
        type(QKeySequence(QStringLiteral("Ctrl+0")));
        EXPECT_DOUBLE_EQ(view()->zoom(), 1.0);
        type(QKeySequence(QStringLiteral("Ctrl++")));
        EXPECT_DOUBLE_EQ(view()->zoom(), ChartView::zoomStep);
        type(QKeySequence(QStringLiteral("Ctrl+9")));
        EXPECT_TRUE(everyBoxShown());
        const QSizeF drawn = view()->contentRect().size() * view()->zoom();
        EXPECT_TRUE(
            drawn.width() > viewportRect().width() - 2 || drawn.height() > viewportRect().height() - 2)
            << "fitted to the new size";
    }
}

TEST_F(ChartZoom, AResizeKeepsAFittedViewFittedAndAZoomedViewOnItsMiddle)
{
    open(smallFamily());
    ASSERT_TRUE(view()->isFitted());
    // Fitted stays fitted, growing and shrinking, and back.
    for (const QSize size : { QSize(1200, 800), QSize(390, 600), QSize(390, 844) }) {
        SCOPED_TRACE(size.width());
        resizeWindow(size);
        EXPECT_TRUE(view()->isFitted());
        EXPECT_DOUBLE_EQ(view()->zoom(), view()->fittedZoom());
        EXPECT_TRUE(everyBoxShown());
    }
    // A zoom of the user's, away from the middle of the chart, holds its middle through resizes.
    const SceneView& user = userBox();
    view()->setZoom(2.0, view()->toViewport(user.center));
    const QRectF before = onScreen(user);
    const QPointF middle = view()->toContent(viewportCentre());
    // A scroll bar that comes or goes after the resize moves the middle by half its width.
    const double bar = view()->style()->pixelMetric(QStyle::PM_ScrollBarExtent) / 2.0 + 1;
    for (const QSize size : { QSize(1000, 700), QSize(500, 650), QSize(390, 844) }) {
        SCOPED_TRACE(size.width());
        resizeWindow(size);
        EXPECT_DOUBLE_EQ(view()->zoom(), 2.0);
        EXPECT_FALSE(view()->isFitted());
        const QPointF now = view()->toContent(viewportCentre());
        if (view()->horizontalScrollBar()->maximum() > 0)
            EXPECT_NEAR(now.x(), middle.x(), bar / 2.0);
        if (view()->verticalScrollBar()->maximum() > 0)
            EXPECT_NEAR(now.y(), middle.y(), bar / 2.0);
    }
    EXPECT_NEAR(onScreen(user).left(), before.left(), 1.0) << "back at the first size, back where it was";
}

TEST_F(ChartZoom, AWideFamilysFirstViewFollowsTheWindowUntilTheUserScrolls)
{
    open(largestFamily());
    ASSERT_FALSE(view()->isFitted());
    // Big enough to fit the whole family readably: the opening view becomes the fitted one.
    resizeWindow(QSize(1900, 1000));
    if (view()->fittedZoom() >= ChartView::readableZoom()) {
        EXPECT_TRUE(view()->isFitted());
        EXPECT_TRUE(everyBoxShown());
    }
    resizeWindow(QSize(390, 844));
    EXPECT_DOUBLE_EQ(view()->zoom(), ChartView::readableZoom());
    EXPECT_NEAR(onScreen(userBox()).center().x(), viewportCentre().x(), 1.0) << "around the user again";
    // Once scrolled by the user, a resize keeps what they look at.
    view()->horizontalScrollBar()->setValue(view()->horizontalScrollBar()->value() - 120);
    const QPointF looked = view()->toContent(viewportCentre());
    resizeWindow(QSize(600, 800));
    const QPointF now = view()->toContent(viewportCentre());
    const double bar = view()->style()->pixelMetric(QStyle::PM_ScrollBarExtent) / 2.0 + 1;
    EXPECT_NEAR(now.x(), looked.x(), bar / view()->zoom());
    if (view()->verticalScrollBar()->maximum() > 0)
        EXPECT_NEAR(now.y(), looked.y(), bar / view()->zoom());
}

TEST_F(ChartZoom, CtrlWheelAndPinchZoomAboutThePointerAndDoubleClickFits)
{
    open(largestFamily());
    const QPointF pointer = view()->toViewport(userBox().center) + QPointF(-40, 10);
    const QPointF under = view()->toContent(pointer);
    for (int notches : { 2, -1, -1 }) {
        SCOPED_TRACE(notches);
        const double before = view()->zoom();
        const bool tallerBefore = view()->verticalScrollBar()->maximum() > 0;
        QWheelEvent wheel(pointer, view()->viewport()->mapToGlobal(pointer), QPoint(),
            QPoint(0, 120 * notches), Qt::NoButton, Qt::ControlModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(view()->viewport(), &wheel);
        EXPECT_EQ(view()->zoom() > before, notches > 0);
        // The point under the pointer stays, along the sides the chart overflows (a side
        // that fits stands in the middle).
        const QPointF still = view()->toContent(pointer);
        ASSERT_GT(view()->horizontalScrollBar()->maximum(), 0);
        EXPECT_NEAR(still.x(), under.x(), 2.0 / view()->zoom());
        if (tallerBefore && view()->verticalScrollBar()->maximum() > 0)
            EXPECT_NEAR(still.y(), under.y(), 2.0 / view()->zoom());
    }
    // A touchpad pinch: out, then in, about the fingers.
    for (double change : { -0.2, 0.25 }) {
        SCOPED_TRACE(change);
        const double before = view()->zoom();
        QNativeGestureEvent pinch(Qt::ZoomNativeGesture, QPointingDevice::primaryPointingDevice(), 2, pointer,
            pointer, view()->viewport()->mapToGlobal(pointer), change, QPointF());
        QApplication::sendEvent(view()->viewport(), &pinch);
        EXPECT_DOUBLE_EQ(view()->zoom(), before * (1 + change));
        EXPECT_NEAR(view()->toContent(pointer).x(), under.x(), 2.0 / view()->zoom());
    }
    // A double click on a photo button is no zoom.
    const double zoomed = view()->zoom();
    const SceneView* button = chart->scene().find(ViewKind::Button, 71);
    ASSERT_NE(button, nullptr);
    doubleClick(view()->toViewport(button->center).toPoint());
    EXPECT_DOUBLE_EQ(view()->zoom(), zoomed);
    // Taps apart, or a tap on a button then one on empty space, are no double tap.
    const QPoint empty(4, 4);
    ASSERT_FALSE(view()->buttonAt(empty));
    QTest::mouseClick(view()->viewport(), Qt::LeftButton, {}, empty);
    QTest::mouseClick(view()->viewport(), Qt::LeftButton, {}, empty + QPoint(200, 0));
    EXPECT_DOUBLE_EQ(view()->zoom(), zoomed);
    // On empty space: fit; again, on the fitted chart: closer, where it was clicked.
    doubleClick(empty);
    EXPECT_TRUE(view()->isFitted());
    EXPECT_DOUBLE_EQ(view()->zoom(), view()->fittedZoom());
    EXPECT_TRUE(everyBoxShown());
    doubleClick(empty);
    EXPECT_FALSE(view()->isFitted());
    EXPECT_GT(view()->zoom(), view()->fittedZoom());
}

TEST_F(ChartZoom, ZoomChangesNeitherTheSceneNorTheCapture)
{
    open(largestFamily());
    const ChartScene scene = chart->scene();
    const ChartCapture capture = ChartCapture::take(chart->scene(), chart->selectimageName);
    ASSERT_FALSE(capture.imageC.isNull());
    for (const char* keys : { "Ctrl++", "Ctrl++", "Ctrl+0", "Ctrl+-", "Ctrl+9", "F", "Ctrl+-" })
        type(QKeySequence(QString::fromLatin1(keys)));
    view()->setZoom(ChartView::maximumZoom);
    resizeWindow(QSize(900, 700));
    const ChartScene& after = chart->scene();
    EXPECT_EQ(after.frame, scene.frame);
    EXPECT_EQ(after.scrollContentSize, scene.scrollContentSize);
    EXPECT_EQ(after.connectors, scene.connectors);
    ASSERT_EQ(after.views.size(), scene.views.size());
    for (size_t i = 0; i < scene.views.size(); ++i) {
        EXPECT_EQ(after.views[i].center, scene.views[i].center) << i;
        EXPECT_EQ(after.views[i].size, scene.views[i].size) << i;
        EXPECT_EQ(after.views[i].text, scene.views[i].text) << i;
    }
    const ChartCapture again = ChartCapture::take(chart->scene(), chart->selectimageName);
    EXPECT_EQ(again.scale, capture.scale);
    EXPECT_EQ(again.imageC.size(), capture.imageC.size());
    EXPECT_TRUE(again.imageC == capture.imageC) << "the picture of the chart is the same";
}

// The picture behind the chart after a zoom: stretched at once, drawn sharp at the new
// size in the background; a choice made meanwhile is not overwritten by it.
TEST_F(ChartZoom, APictureBehindTheChartIsDrawnAgainForTheNewZoomAndANewerChoiceWins)
{
    open(largestFamily());
    const auto drawnFor = [&] {
        // What the screen shows now: the size the backdrop behind it was drawn for.
        view()->viewport()->grab();
        return view()->backdropSize();
    };
    const auto waitFor = [&](const QSize& size) {
        for (int i = 0; i < 500 && drawnFor() != size; ++i)
            QTest::qWait(10);
        return drawnFor();
    };
    const auto wanted = [&] {
        const QSizeF chart = view()->contentRect().size() * view()->zoom();
        return QSize(std::max(view()->viewport()->width(), qCeil(chart.width())),
            std::max(view()->viewport()->height(), qCeil(chart.height())));
    };
    view()->setBackdrop(Qt::white, QStringLiteral("background_two.png"));
    ASSERT_EQ(drawnFor(), wanted()) << "a new choice is drawn at once";
    for (int step = 0; step < 2; ++step) {
        SCOPED_TRACE(step);
        type(QKeySequence(QStringLiteral("Ctrl++")));
        EXPECT_EQ(waitFor(wanted()), wanted()) << "drawn sharp for the new zoom";
    }
    // The picture drawn in the background is the one chosen, as drawn at once on a choice.
    const QImage late = view()->viewport()->grab().toImage();
    view()->setBackdrop(Qt::white, QStringLiteral("background_three.png"));
    view()->setBackdrop(Qt::white, QStringLiteral("background_two.png"));
    const QImage atOnce = view()->viewport()->grab().toImage();
    ASSERT_EQ(late.size(), atOnce.size());
    int differing = 0;
    for (int y = 0; y < late.height(); y += 4) {
        for (int x = 0; x < late.width(); x += 4) {
            const QColor a = late.pixelColor(x, y);
            const QColor b = atOnce.pixelColor(x, y);
            differing += std::abs(a.red() - b.red()) + std::abs(a.green() - b.green())
                    + std::abs(a.blue() - b.blue())
                > 12;
        }
    }
    EXPECT_LT(differing, late.width() * late.height() / 16 / 100) << "more than 1 % of the screen differs";
    // Zoom, then at once another picture: the one drawn for the old choice comes too late.
    type(QKeySequence(QStringLiteral("Ctrl++")));
    drawnFor();
    view()->setBackdrop(Qt::white, QStringLiteral("background_three.png"));
    const QRgb chosen = view()->viewport()->grab().toImage().pixel(2, 2);
    QTest::qWait(300);
    settle();
    EXPECT_EQ(drawnFor(), wanted());
    EXPECT_EQ(view()->viewport()->grab().toImage().pixel(2, 2), chosen) << "the newer choice stays on screen";
    ASSERT_NE(chosen, QColor(Qt::white).rgb()) << "the probe lies on the picture";
}

} // namespace
