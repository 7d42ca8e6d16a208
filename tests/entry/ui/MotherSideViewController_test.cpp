// The "Mother's family" sheet in the app: opened from the mother's row, filled, kept,
// cancelled and refused as the father's-siblings sheet is.
#include "support/AppHarness.h"

#include "chart/ui/TreeFrameViewController.h"
#include "core/PersonKey.h"
#include "entry/ui/FirstViewController.h"
#include "entry/ui/MotherSideViewController.h"
#include "entry/ui/RemovableTableCell.h"
#include "entry/ui/TableMarriedCell.h"
#include "entry/ui/tableViewCell.h"
#include "platform/Button.h"
#include "platform/NavigationController.h"
#include "platform/PhoneWindow.h"
#include "platform/TableView.h"
#include "platform/TextField.h"
#include "support/EntryCells.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QScrollBar>
#include <QScroller>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using K = FamilyRecord;

class MotherSheet : public ::testing::Test {
protected:
    AppHarness app;

    void SetUp() override
    {
        // A click is sent at a point mapped into the window, so the whole window must be on the
        // screen. If its frame runs past the bottom, the window is moved up so its bottom row sits
        // on the screen's last row. For example, with a screen bottom of 1079 and a height of 800,
        // it moves to y 280.
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        if (app.window()->frameGeometry().bottom() > screen.bottom())
            app.window()->move(0, screen.bottom() - app.window()->height() + 1);
        settle();
        app.type(K::selfRow, "asha");
    }

    void open()
    {
        app.tap(K::motherRow);
        ASSERT_NE(sheet(), nullptr) << "the mother's row opens her sheet";
        // The sheet reaches (0, 0) when its presentation ends. Without this wait, a click at a
        // point computed during the slide would hit a moving row.
        ASSERT_TRUE(QTest::qWaitFor([this] { return sheet()->pos() == QPoint(0, 0); }, 2000));
    }
    MotherSideViewController* sheet() const
    {
        // qobject_cast returns null both when nothing is presented and when something else is
        // presented, so tests can assert a null result after Done, Esc or a refusal.
        return qobject_cast<MotherSideViewController*>(app.form()->presentedViewController());
    }
    TableView* table() const { return sheet()->SiblingTable; }

    // Scrolls only when the row lies outside the visible range [value, value + height). It then
    // centres the row, clamped to the bar's range. For example, a row centred at 920 in a viewport
    // 400 high asks for 720; with a maximum of 600 it gets 600. An unchanged value returns at
    // once. Otherwise the scroller jumps in 0 ms, and the wait lasts until it is idle and the bar
    // holds the value.
    void reveal(IndexPath path) const
    {
        const QRect rect = table()->rectForRow(path);
        QScrollBar* bar = table()->verticalScrollBar();
        const int height = table()->viewport()->height();
        int value = bar->value();
        if (rect.top() < value || rect.bottom() >= value + height)
            value = std::clamp(rect.center().y() - height / 2, 0, bar->maximum());
        if (value == bar->value())
            return;
        QScroller* scroller = QScroller::scroller(table()->viewport());
        scroller->scrollTo(QPointF(0, value), 0);
        EXPECT_TRUE(QTest::qWaitFor(
            [&] { return scroller->state() == QScroller::Inactive && bar->value() == value; }, 2000));
    }
    TableViewCell* cell(int section, int row) const
    {
        // The row is revealed first, so the widget returned is on screen where a click at its
        // centre can land.
        reveal({ section, row });
        return table()->cellForRow({ section, row });
    }
    TextField* field(int section, int row) const { return fieldOf(cell(section, row)); }
    Button* button(int section, int row) const { return buttonOf(cell(section, row)); }

    // Clicks through the window handle, as a real tap would, rather than calling click(), so a
    // control that covers the button or is placed wrong makes the test fail. The signal may arrive
    // after the mouse event returns, so the spy waits up to 2 s when it is still empty.
    void click(Button* b) const
    {
        QSignalSpy clicked(b, &QAbstractButton::clicked);
        const QPoint at = b->mapTo(app.window(), b->rect().center());
        QTest::mouseClick(app.window()->windowHandle(), Qt::LeftButton, {}, at);
        if (clicked.isEmpty()) {
            EXPECT_TRUE(clicked.wait(2000)) << "the tap reached the button";
        }
        settle();
    }
    void tap(int section, int row) const
    {
        Button* b = button(section, row);
        ASSERT_NE(b, nullptr);
        ASSERT_TRUE(b->isVisible());
        click(b);
    }
    void type(int section, int row, const QString& text) const
    {
        TextField* f = field(section, row);
        ASSERT_NE(f, nullptr);
        f->setFocus(Qt::MouseFocusReason);
        ASSERT_TRUE(f->isEditing());
        // selectAll makes the typing replace whatever the field already held. resignFirstResponder
        // then ends the edit, so each call is one finished edit of the row.
        f->selectAll();
        QTest::keyClicks(f, text);
        f->resignFirstResponder();
        settle();
    }
    const MotherSide& handedBack() const { return app.form()->motherSide(); }
    QString motherRowButtonName() const { return app.button(K::motherRow)->accessibleName(); }

    // Her father and mother, and a sister married with two children.
    void fillASister()
    {
        type(0, 0, "gopal iyer");
        type(0, 1, "sita iyer");
        type(1, 0, "lakshmi");
        tap(1, 1); // married
        type(1, 2, "hari");
        type(1, 3, "uma");
        tap(1, 3); // another cousin
        type(1, 4, "ravi");
    }
};

TEST_F(MotherSheet, NeedsTheMotherBeforeItOpens)
{
    EXPECT_EQ(motherRowButtonName(), "Add mother's family");
    // With no mother named, the tap raises exactly one alert instead of presenting the sheet.
    app.tap(K::motherRow);
    EXPECT_EQ(sheet(), nullptr);
    ASSERT_EQ(app.alerts().alerts().size(), 1);
    EXPECT_EQ(app.alerts().alerts().first().message, "Mother Name is Required");
    // Once she is named, it opens.
    app.type(K::motherRow, "meera");
    open();
}

TEST_F(MotherSheet, HerSideIsFilledKeptAndSaidOnTheRowThenCancelLeavesItAsItWas)
{
    app.type(K::motherRow, "meera");
    open();
    EXPECT_EQ(sheet()->modalPresentationStyle(), ModalPresentationStyle::OverCurrentContext);
    EXPECT_EQ(sheet()->findChild<QLabel*>("SheetTitle")->text(), "Mother's family");
    EXPECT_EQ(table()->numberOfSections(), 2);
    EXPECT_EQ(field(0, 0)->accessibleName(), "Her Father Name");
    EXPECT_EQ(field(0, 1)->accessibleName(), "Her Mother Name");
    EXPECT_EQ(field(1, 0)->accessibleName(), "ADD UNCLE/AUNT Name");
    EXPECT_EQ(button(1, 0)->accessibleName(), "Add uncle or aunt");
    // Every control of the sheet has a name a screen reader can say.
    for (QAbstractButton* b : sheet()->findChildren<QAbstractButton*>()) {
        if (b->isVisible())
            EXPECT_FALSE(b->accessibleName().isEmpty()) << b->objectName().toStdString();
    }
    fillASister();
    click(sheet()->btnDone);
    ASSERT_EQ(sheet(), nullptr) << "Done closes the sheet";
    // The names come back capitalised word by word, for example "gopal iyer" becomes "Gopal Iyer".
    MotherSide expected;
    expected.grandFather = "Gopal Iyer";
    expected.grandMother = "Sita Iyer";
    expected.siblings = { { "Lakshmi", "", "Hari", "Uma", "Ravi" } };
    EXPECT_EQ(handedBack(), expected);
    EXPECT_EQ(motherRowButtonName(), "Mother's family: her parents, 1 brother/sister added");
    auto* row = qobject_cast<tableViewCell*>(app.cell(K::motherRow));
    ASSERT_NE(row, nullptr);
    EXPECT_TRUE(row->detailLabel()->isVisible());
    EXPECT_EQ(row->detailLabel()->text(), "Added: her parents, 1 brother/sister");
    EXPECT_EQ(app.form()->record().kinvoraVal[K::motherRow], "Meera") << "her own row keeps her name";

    // Opened again it shows what was kept; an edit then Esc (Cancel) drops the edit.
    open();
    EXPECT_EQ(table()->numberOfSections(), 2);
    EXPECT_EQ(field(1, 4)->text(), "Ravi");
    type(0, 0, "someone else");
    tap(0 + 1, 0); // a second brother or sister
    sheet()->pressEscapeButton();
    settle();
    ASSERT_EQ(sheet(), nullptr) << "Esc closes the sheet";
    EXPECT_EQ(handedBack(), expected);
}

TEST_F(MotherSheet, LimitsAndMissingNamesAreRefusedUntilTheirCauseIsGone)
{
    app.type(K::motherRow, "meera");
    open();
    type(1, 0, "mohan");
    for (int i = 0; i < 3; ++i)
        tap(1, 0);
    EXPECT_EQ(table()->numberOfSections(), 5);
    tap(1, 0);
    ASSERT_EQ(app.alerts().alerts().size(), 1);
    EXPECT_EQ(app.alerts().alerts().last().message, "The maximum limit of father sibling 4");
    tap(1, 1);
    // After the married tap, one child row exists. Three taps bring the total to four children,
    // and the fourth tap raises the second alert.
    for (int i = 0; i < 3; ++i)
        tap(1, 3);
    tap(1, 3);
    ASSERT_EQ(app.alerts().alerts().size(), 2);
    EXPECT_EQ(app.alerts().alerts().last().message, "Maximum child limit 4");

    // Done with unnamed sections: refused, the sheet stays.
    click(sheet()->btnDone);
    ASSERT_NE(sheet(), nullptr);
    EXPECT_EQ(app.alerts().alerts().last().message, "Name is Required");
    // Named now (and the cousins given a parent), Done passes.
    type(1, 2, "rekha");
    for (int s = 2; s <= 4; ++s)
        type(s, 0, QStringLiteral("sibling %1").arg(s));
    click(sheet()->btnDone);
    ASSERT_EQ(sheet(), nullptr) << app.alerts().alerts().last().message.toStdString();
    EXPECT_EQ(handedBack().siblings.size(), 4);
    // 7 entries: the name, an empty entry, the spouse, and four unnamed children. The added
    // sections still have empty entries beyond their names.
    EXPECT_EQ(handedBack().siblings[0], (QStringList { "Mohan", "", "Rekha", "", "", "", "" }));
}

TEST_F(MotherSheet, HerSideNeedsHerWhenTheTreeIsMadeAndReachesTheChart)
{
    app.type(K::motherRow, "meera");
    open();
    fillASister();
    click(sheet()->btnDone);
    // Her name cleared afterwards: the tree is refused with the rule her side breaks.
    TextField* mother = app.field(K::motherRow);
    mother->setFocus(Qt::MouseFocusReason);
    mother->selectAll();
    QTest::keyClick(mother, Qt::Key_Backspace);
    mother->resignFirstResponder();
    settle();
    ASSERT_EQ(app.form()->record().kinvoraVal[K::motherRow], "");
    const int rows = int(app.form()->record().kinvoraVal.size());
    // rows - 1 is the form's last row, whose button asks for the tree. The alert shows that her
    // side is checked before the tree is made.
    app.tap(rows - 1);
    ASSERT_FALSE(app.alerts().alerts().isEmpty());
    EXPECT_EQ(app.alerts().alerts().last().message, "Mother is required, if her father is filled");
    // Named again: the chart opens with her side drawn.
    app.type(K::motherRow, "meera");
    app.tap(rows - 1);
    auto* chart = qobject_cast<TreeFrameViewController*>(app.navigation()->topViewController());
    ASSERT_NE(chart, nullptr);
    QStringList drawn;
    // Collects the person key of each box the chart scene draws, skipping views of other kinds.
    for (const SceneView& view : chart->scene().views) {
        if (view.kind == ViewKind::Box)
            drawn << view.person;
    }
    // These are the non-empty entries of the kept list: her parents, plus entries 0, 2, 3 and 4 of
    // her first sibling.
    for (const QString& person :
        { MaternalKey::grandFather(), MaternalKey::grandMother(), MaternalKey::sibling(0, 0),
            MaternalKey::sibling(0, 2), MaternalKey::sibling(0, 3), MaternalKey::sibling(0, 4) })
        EXPECT_TRUE(drawn.contains(person)) << person.toStdString();
}

} // namespace
