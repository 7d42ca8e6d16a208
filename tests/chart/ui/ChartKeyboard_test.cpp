/*
 * Checks keyboard and screen-reader use of ChartView on a family chart larger than its view,
 * placed between a Back and an Options button so Tab has a widget to come from and one to go to.
 * The fixture builds the scene from a FamilyFixture, lays the three widgets out in a 390 by 500
 * window and waits until that window is active, since key clicks need focus. Tests walk the photo
 * buttons with Tab and Shift+Tab, press them with Return and Space, and read the view's accessible
 * children to see which button holds the focus.
 */
#include "chart/ChartBuilder.h"
#include "chart/ui/ChartView.h"
#include "support/FamilyFixtures.h"

#include <QAccessible>
#include <QApplication>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

// Returns the name of the first Button-role child reporting focus, or an empty string when none
// does; the role check leaves out the viewport, which shares the view's focus.
QString findFocusedName(QAccessibleInterface* chart)
{
    for (int i = 0; i < chart->childCount(); ++i) {
        if (chart->child(i)->role() == QAccessible::Button && chart->child(i)->state().focused)
            return chart->child(i)->text(QAccessible::Name);
    }
    return {};
}

// A chart wider and taller than its view, between two buttons, as on the chart screen.
class ChartKeyboard : public ::testing::Test {
protected:
    void SetUp() override
    {
        FamilyFixture family;
        family.self = "Asha Rao";
        family.father = "Vikram Rao";
        family.mother = "Meera Rao";
        family.siblings = { "Kiran", "Dev", "Uma" };
        family.married = true;
        family.spouse = "Nikhil";
        family.children = { "Ira", "Om" };
        family.uncles = { marriedUncle("Anil", "Anita", { "Ravi", "Tara" }),
            marriedUncle("Sunil", "Gita", { "Mohan" }) };
        scene = buildChart(family.chartInput());
        auto* layout = new QVBoxLayout(&window);
        before = new QPushButton("Back", &window);
        view = new ChartView(&window);
        after = new QPushButton("Options", &window);
        layout->addWidget(before);
        layout->addWidget(view, 1);
        layout->addWidget(after);
        window.resize(390, 500);
        view->setScene(&scene);
        view->setZoom(1.0);
        window.show();
        QApplication::setActiveWindow(&window);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }
    // Sends Tab to whichever widget has focus, so focus moves as it would for a user;
    // Qt::ShiftModifier makes it go backwards.
    void tab(Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, modifiers);
    }
    // The focused button's box on the view's screen area.
    QRectF focusedBoxOnScreen() const
    {
        // With no focused button the tag -1 is looked up, and an empty rect is returned when no
        // button is found.
        const SceneView* button = scene.find(ViewKind::Button, view->focusedButton().value_or(-1));
        if (!button)
            return {};
        const QPointF half(button->size.width() / 2, button->size.height() / 2);
        // Mapping the two opposite corners separately gives the box's true size on screen at any
        // zoom.
        return QRectF(view->toViewport(button->center - half), view->toViewport(button->center + half));
    }

    ChartScene scene;
    QWidget window;
    QPushButton* before = nullptr;
    ChartView* view = nullptr;
    QPushButton* after = nullptr;
};

TEST_F(ChartKeyboard, TabVisitsEveryPhotoButtonInReadingOrderEachBroughtIntoView)
{
    const QList<qint64> order = view->buttonsInReadingOrder();
    ASSERT_GE(order.size(), 12);
    // Reading order: never upwards, and left to right within a row.
    for (qsizetype i = 1; i < order.size(); ++i) {
        const QPointF a = scene.find(ViewKind::Button, order[i - 1])->center;
        const QPointF b = scene.find(ViewKind::Button, order[i])->center;
        // The comparisons are strict, so two buttons at the same point would also fail the order.
        EXPECT_TRUE(a.y() < b.y() || (a.y() == b.y() && a.x() < b.x())) << i;
    }

    // Starting on Back, the first Tab enters the view on the first button in order; each later Tab
    // moves one button on and must bring that box fully into the viewport.
    before->setFocus(Qt::TabFocusReason);
    QList<qint64> visited;
    for (qsizetype i = 0; i < order.size(); ++i) {
        tab();
        ASSERT_TRUE(view->hasFocus()) << i;
        visited << view->focusedButton().value_or(-1);
        EXPECT_TRUE(QRectF(view->viewport()->rect()).contains(focusedBoxOnScreen()))
            << "box " << i << " off screen";
    }
    EXPECT_EQ(visited, order);
    tab();
    EXPECT_EQ(QApplication::focusWidget(), after) << "past the last button, on to what follows";

    // And back, from the end, the same buttons in reverse.
    QList<qint64> back;
    for (qsizetype i = 0; i < order.size(); ++i) {
        tab(Qt::ShiftModifier);
        // Prepending while walking backwards rebuilds the list in forward order, so it compares
        // directly with order.
        back.prepend(view->focusedButton().value_or(-1));
    }
    EXPECT_EQ(back, order);
    tab(Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), before);
}

TEST_F(ChartKeyboard, ReturnAndSpacePressTheFocusedButtonAndScreenReadersFollowIt)
{
    QSignalSpy pressed(view, &ChartView::buttonPressed);
    before->setFocus(Qt::TabFocusReason);
    // Two Tabs from Back reach the second button in reading order, which both the Return and the
    // Space press must report.
    tab();
    tab();
    const qint64 second = view->buttonsInReadingOrder().at(1);
    QTest::keyClick(view, Qt::Key_Return);
    QTest::keyClick(view, Qt::Key_Space);
    ASSERT_EQ(pressed.size(), 2);
    EXPECT_EQ(pressed.at(0).at(0).toLongLong(), second);
    EXPECT_EQ(pressed.at(1).at(0).toLongLong(), second);

    QAccessibleInterface* chart = QAccessible::queryAccessibleInterface(view);
    int focusedChildren = 0;
    QString focusedName;
    for (int i = 0; i < chart->childCount(); ++i) {
        // Photo buttons only: the view's own viewport shares the view's focus.
        if (chart->child(i)->role() == QAccessible::Button && chart->child(i)->state().focused) {
            ++focusedChildren;
            focusedName = chart->child(i)->text(QAccessible::Name);
        }
    }
    // Exactly one photo button may report focus, and its name must take the "Photo of" form a
    // screen reader reads out.
    EXPECT_EQ(focusedChildren, 1);
    EXPECT_TRUE(focusedName.startsWith("Photo of ")) << focusedName.toStdString();
    tab();
    EXPECT_NE(findFocusedName(chart), focusedName) << "the focus moved on with the keyboard";

    // The arrow keys scroll the chart.
    const int top = view->verticalScrollBar()->value();
    QTest::keyClick(view, Qt::Key_Down);
    EXPECT_GT(view->verticalScrollBar()->value(), top);
}

} // namespace
