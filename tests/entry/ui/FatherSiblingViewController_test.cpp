/*
 * Drives the father's-siblings sheet as a user would, with real taps routed through the phone
 * window and the table's scroller, and checks both the widgets shown and the FatherSiblingForm
 * behind them. Each test starts from a main form with a name and a father and the sheet presented
 * from row 2. Helpers scroll a row into view before fetching its cell, because the table has no
 * cell for a row out of view. Done and Cancel end the visit and leave a list in the main form's
 * record, which handedBack reads; reopen presents the sheet again from that record.
 */
#include "support/AppHarness.h"

#include "chart/ui/TreeFrameViewController.h"
#include "entry/ui/FatherSiblingViewController.h"
#include "entry/ui/FirstViewController.h"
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

#include <random>

namespace {

// The main form with a father, and the father's-siblings sheet opened from its row 2.
class SiblingSheet : public ::testing::Test {
protected:
    AppHarness app;

    void SetUp() override
    {
        // The test screen is shorter than the phone window; keep the window's bottom on
        // it, since a table hands a held-back press to the widget found on the screen.
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        // QRect::bottom() is top + height - 1, hence the + 1: with the screen's bottom at 767 and
        // a window 800 high, y = 767 - 800 + 1 = -32, so the window spans -32 to 767.
        if (app.window()->frameGeometry().bottom() > screen.bottom())
            app.window()->move(0, screen.bottom() - app.window()->height() + 1);
        settle();
        // Rows 0 and 1 are the person and the father; the sheet refuses to open without a father.
        app.type(0, "asha");
        app.type(1, "vikram");
        open();
    }

    void open()
    {
        app.tap(2);
        ASSERT_NE(sheet(), nullptr) << "row 2 opens the sheet";
        // Taps go where the user sees the sheet, so let it finish sliding in.
        ASSERT_TRUE(QTest::qWaitFor([this] { return sheet()->pos() == QPoint(0, 0); }, 2000));
    }

    FatherSiblingViewController* sheet() const
    {
        // The sheet is whatever the main form presents; qobject_cast gives nullptr once it has
        // been dismissed or if something else is shown, which is how the tests see Done and Cancel
        // close it.
        return qobject_cast<FatherSiblingViewController*>(app.form()->presentedViewController());
    }
    TableView* table() const { return sheet()->SiblingTable; }
    const FatherSiblingForm& form() const { return sheet()->form(); }
    // One QStringList per uncle or aunt, as the sheet hands them back.
    const QList<QStringList>& handedBack() const { return app.form()->record().finalArraySibling; }

    // Scrolls the row into view the way a drag would, through the table's scroller, so
    // the scroller's idea of the position stays the table's.
    void reveal(IndexPath path) const
    {
        const QRect rect = table()->rectForRow(path);
        QScrollBar* bar = table()->verticalScrollBar();
        const int height = table()->viewport()->height();
        int value = bar->value();
        // The scroll moves only when the row's rectangle reaches outside the visible band from
        // value to value + height; then the row is centred, clamped to the bar's range: with
        // height 600, row centre 1500 and maximum 1200, value = clamp(1200, 0, 1200) = 1200.
        if (rect.top() < value || rect.bottom() >= value + height)
            value = std::clamp(rect.center().y() - height / 2, 0, bar->maximum());
        if (value == bar->value())
            return;
        QScroller* scroller = QScroller::scroller(table()->viewport());
        // Even with a zero scroll time the move goes through the scroller, so the wait covers both
        // its return to Inactive and the bar reaching the target.
        scroller->scrollTo(QPointF(0, value), 0);
        EXPECT_TRUE(QTest::qWaitFor(
            [&] { return scroller->state() == QScroller::Inactive && bar->value() == value; }, 2000));
    }
    TableViewCell* cell(int section, int row) const
    {
        reveal({ section, row });
        return table()->cellForRow({ section, row });
    }
    TextField* field(int section, int row) const { return fieldOf(cell(section, row)); }
    Button* button(int section, int row) const { return buttonOf(cell(section, row)); }
    // Row 1 of every section is the married row; its button reports "check1" or "uncheck1" through
    // the imageName property.
    QString checkImage(int section) const { return button(section, 1)->property("imageName").toString(); }

    // A tap where the user sees the button, through the window (and so through the
    // table's scroller, which may hold the press back to tell a tap from a drag).
    void click(Button* b) const
    {
        QSignalSpy clicked(b, &QAbstractButton::clicked);
        const QPoint at = b->mapTo(app.window(), b->rect().center());
        // Sending to the window handle at window coordinates lets Qt pick the target by position,
        // as a real tap would, scroller filtering included.
        QTest::mouseClick(app.window()->windowHandle(), Qt::LeftButton, {}, at);
        // If the scroller held the press back, clicked comes later, so the helper waits up to 2 s;
        // otherwise the signal has already fired.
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
    void tapDone() const { click(sheet()->btnDone); }
    void tapCancel() const { click(sheet()->btnCancel); }

    // Focuses the field and types like a keyboard; leaves it unless told otherwise.
    void type(int section, int row, const QString& text, bool leaveField = true) const
    {
        TextField* f = field(section, row);
        ASSERT_NE(f, nullptr);
        f->setFocus(Qt::MouseFocusReason);
        // Confirms that focusing started an edit, so the keys that follow go into a live edit.
        ASSERT_TRUE(f->isEditing());
        QTest::keyClicks(f, text);
        if (leaveField) {
            // Ending the edit is when the sheet capitalises and stores the name, as
            // NamesAreCapitalisedOnLeavingTheField shows.
            f->resignFirstResponder();
            settle();
        }
    }
    void clearField(int section, int row) const
    {
        TextField* f = field(section, row);
        f->setFocus(Qt::MouseFocusReason);
        // Selecting everything first lets a single Backspace empty the field, whatever its length.
        f->selectAll();
        QTest::keyClick(f, Qt::Key_Backspace);
        f->resignFirstResponder();
        settle();
    }

    // Opens the sheet again after Done or Cancel.
    void reopen()
    {
        ASSERT_EQ(sheet(), nullptr) << "the previous visit has ended";
        open();
    }
};

TEST_F(SiblingSheet, OpensOverTheMainFormWithOneEmptySection)
{
    // OverCurrentContext keeps the presenting form underneath instead of replacing it.
    EXPECT_EQ(sheet()->modalPresentationStyle(), ModalPresentationStyle::OverCurrentContext);
    // The main form stays beneath, seen as a picture but out of the keyboard's and
    // screen readers' reach.
    EXPECT_FALSE(app.form()->isVisible());
    auto* beneath = app.window()->findChild<QWidget*>("CoveredPicture");
    ASSERT_NE(beneath, nullptr);
    EXPECT_TRUE(beneath->isVisible());
    EXPECT_EQ(table()->numberOfSections(), 1);
    EXPECT_EQ(table()->numberOfRows(0), 2);

    TextField* name = field(0, 0);
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->text(), "");
    EXPECT_EQ(name->placeholderText(), "ADD UNCLE/AUNT Name");
    // Section 0's tags: name field 10, add button 151, married check box 800; later sections use
    // 10 * (s + 1) for the field and 500 + s for Remove.
    EXPECT_EQ(name->tag(), 10);
    EXPECT_TRUE(button(0, 0)->isVisible());
    EXPECT_EQ(button(0, 0)->tag(), 151);

    auto* married = qobject_cast<TableMarriedCell*>(cell(0, 1));
    ASSERT_NE(married, nullptr);
    EXPECT_EQ(married->MarriedText->text(), "Married ?");
    EXPECT_EQ(checkImage(0), "uncheck1");
    EXPECT_EQ(married->areYouMarried->tag(), 800);
    EXPECT_FALSE(married->areYouMarried->icon().isNull());
}

TEST_F(SiblingSheet, AddsUpToFourUnclesThenShowsTheLimit)
{
    // Three taps on section 0's add button make four sections, the limit.
    for (int i = 0; i < 3; ++i)
        tap(0, 0);
    EXPECT_EQ(table()->numberOfSections(), 4);
    EXPECT_TRUE(app.alerts().alerts().isEmpty());
    for (int s = 1; s < 4; ++s) {
        auto* row = qobject_cast<RemovableTableCell*>(cell(s, 0));
        ASSERT_NE(row, nullptr) << s;
        EXPECT_EQ(row->txtFieldVal->placeholderText(), "UNCLE/AUNT Name");
        // For section 2 this gives field tag 30 and Remove tag 502.
        EXPECT_EQ(row->txtFieldVal->tag(), 10 * (s + 1));
        EXPECT_EQ(row->RemoveCell->tag(), 500 + s);
        EXPECT_EQ(checkImage(s), "uncheck1");
    }

    // A fifth section is refused with one alert, and the section count stays at four.
    tap(0, 0);
    ASSERT_EQ(app.alerts().alerts().size(), 1);
    const Alert& alert = app.alerts().alerts().first();
    EXPECT_EQ(alert.title, "Alert");
    EXPECT_EQ(alert.message, "The maximum limit of father sibling 4");
    ASSERT_EQ(alert.actions.size(), 1);
    EXPECT_EQ(alert.actions.first().title, "OK");
    EXPECT_EQ(table()->numberOfSections(), 4);
}

TEST_F(SiblingSheet, RemovingTheSecondUncleMovesTheLaterOnesUp)
{
    for (int i = 0; i < 3; ++i)
        tap(0, 0);
    const QStringList names { "anil", "bela", "chetan", "dina" };
    for (int s = 0; s < 4; ++s)
        type(s, 0, names[s]);

    // In an added section, row 0's button is Remove.
    tap(1, 0);
    EXPECT_EQ(table()->numberOfSections(), 3);
    EXPECT_EQ(field(0, 0)->text(), "Anil");
    EXPECT_EQ(field(1, 0)->text(), "Chetan");
    EXPECT_EQ(field(2, 0)->text(), "Dina") << "the former fourth is now third";
    // The moved section's Remove tag follows its new index: 500 + 2.
    EXPECT_EQ(button(2, 0)->tag(), 502);
    EXPECT_TRUE(form().siblingVal3().isEmpty());

    // Removing section 2 and adding a section again checks that a reused cell shows an empty field
    // with the placeholder.
    tap(2, 0);
    tap(0, 0);
    EXPECT_EQ(field(2, 0)->text(), "") << "a new uncle does not show a removed one's name";
    EXPECT_EQ(field(2, 0)->placeholderText(), "UNCLE/AUNT Name");
}

TEST_F(SiblingSheet, MarriedUncleGetsSpouseAndCousinRowsAndAtMostFourCousins)
{
    tap(0, 1);
    EXPECT_EQ(checkImage(0), "check1");
    // Ticking married adds two rows to the section: the spouse at row 2 and the first cousin, with
    // its add button, at row 3.
    ASSERT_EQ(table()->numberOfRows(0), 4);
    EXPECT_EQ(field(0, 2)->placeholderText(), "UNCLE/AUNT Name");
    EXPECT_FALSE(button(0, 2)->isVisible()) << "the spouse row has no button";
    EXPECT_EQ(field(0, 3)->placeholderText(), "Your Cousin Name");
    EXPECT_EQ(button(0, 3)->tag(), 1000);

    for (int i = 0; i < 3; ++i)
        tap(0, 3);
    // Three more cousins take rows 4 to 6; for row 5 the Remove tag is 1205 and the field tag 15.
    ASSERT_EQ(table()->numberOfRows(0), 7);
    for (int r = 4; r < 7; ++r) {
        auto* row = qobject_cast<RemovableTableCell*>(cell(0, r));
        ASSERT_NE(row, nullptr) << r;
        EXPECT_EQ(row->txtFieldVal->placeholderText(), "Cousin  Name");
        EXPECT_EQ(row->RemoveCell->tag(), 1200 + r);
        EXPECT_EQ(row->txtFieldVal->tag(), 10 + r);
    }

    // A fifth cousin is refused with an alert, and the row count stays at 7.
    tap(0, 3);
    EXPECT_EQ(app.alerts().lastMessage(), "Maximum child limit 4");
    ASSERT_EQ(app.alerts().alerts().size(), 1);
    EXPECT_EQ(app.alerts().alerts().first().actions.first().title, "OK");
    EXPECT_EQ(table()->numberOfRows(0), 7);

    type(0, 4, "ravi");
    type(0, 5, "tara");
    type(0, 6, "om");
    // Row 5's button removes "Tara"; rows 0 to 3 were never typed in, so siblingVal starts with
    // four empty entries, and "Om" moves up to row 5.
    tap(0, 5);
    EXPECT_EQ(form().siblingVal(), QStringList({ "", "", "", "", "Ravi", "Om" }));
    EXPECT_EQ(field(0, 5)->text(), "Om");

    // Unticking removes the spouse and every cousin row.
    tap(0, 1);
    EXPECT_EQ(checkImage(0), "uncheck1");
    EXPECT_EQ(table()->numberOfRows(0), 2) << "unmarried: spouse and cousins are gone";
}

TEST_F(SiblingSheet, NamesAreCapitalisedOnLeavingTheField)
{
    // Focus stays in the field, so the form can be read mid-edit; once the edit ends, each word
    // gets an upper-case first letter and lower-case rest, and the double space is kept.
    type(0, 0, "sURESH  kumar", false);
    EXPECT_EQ(form().siblingVal()[0], "") << "nothing is stored while typing";
    field(0, 0)->resignFirstResponder();
    settle();
    EXPECT_EQ(form().siblingVal()[0], "Suresh  Kumar");
    EXPECT_EQ(field(0, 0)->text(), "Suresh  Kumar");

    TextField* name = field(0, 0);
    name->setFocus(Qt::MouseFocusReason);
    name->selectAll();
    typeText(name, QString::fromUtf8("élise o'neil"));
    QTest::keyClick(name, Qt::Key_Return);
    settle();
    // Only a letter after a space is raised: "o'neil" becomes "O'neil", not "O'Neil".
    EXPECT_EQ(form().siblingVal()[0], QString::fromUtf8("Élise O'neil")) << "Return ends the edit too";
}

TEST_F(SiblingSheet, AnyTextIsKeptWhole)
{
    // A 3000-character name, a right-to-left script, an emoji joined sequence, and spaces only.
    const QString names[] = { QString(3000, QChar(u'x')), QString::fromUtf8("דוד כהן"),
        QString::fromUtf8("👩‍👧 Ana"), QStringLiteral("   ") };
    for (const QString& name : names) {
        TextField* f = field(0, 0);
        f->setFocus(Qt::MouseFocusReason);
        f->selectAll();
        typeText(f, name);
        f->resignFirstResponder();
        settle();
        // Sizes are compared, since capitalising may change letters but must keep their count.
        EXPECT_EQ(form().siblingVal()[0].size(), name.size());
    }
    tapDone();
    EXPECT_EQ(sheet(), nullptr) << "blanks count as a name";
    // Only the last text, three spaces, remains; Done accepts it and hands back that name and one
    // empty entry for an unmarried uncle.
    EXPECT_EQ(handedBack(), QList<QStringList>({ { "   ", "" } }));
}

TEST_F(SiblingSheet, DoneWithAnEmptyNameIsRefusedAndCancelThenReturnsNothing)
{
    tapDone();
    ASSERT_EQ(app.alerts().alerts().size(), 1);
    const Alert& alert = app.alerts().alerts().first();
    EXPECT_EQ(alert.title, "Alert");
    EXPECT_EQ(alert.message, "Name is Required");
    EXPECT_EQ(alert.actions.first().title, "ok");
    EXPECT_NE(sheet(), nullptr) << "the sheet stays open";

    tapCancel();
    EXPECT_EQ(sheet(), nullptr);
    EXPECT_TRUE(handedBack().isEmpty());
    // With nothing handed back, the main form's row 2 keeps its fixed caption.
    EXPECT_EQ(app.field(2)->text(), "ADD Father's Sibling");
}

TEST_F(SiblingSheet, CousinsNeedTheSpouseWhicheverCousinIsNamed)
{
    type(0, 0, "anita");
    tap(0, 1);
    tap(0, 3);
    type(0, 4, "ravi"); // a later cousin, with the first cousin and the spouse left empty
    tapDone();
    EXPECT_EQ(app.alerts().lastMessage(), "Wife Name is Required");
    EXPECT_EQ(app.alerts().alerts().last().actions.first().title, "ok");
    EXPECT_NE(sheet(), nullptr);

    // Once the only named cousin is cleared, the empty spouse is accepted; the handed-back list
    // has one entry per row of the section, all but the name empty.
    clearField(0, 4);
    tapDone();
    EXPECT_EQ(sheet(), nullptr) << "married without any cousin named needs no spouse";
    EXPECT_EQ(handedBack(), QList<QStringList>({ { "Anita", "", "", "", "" } }));
}

TEST_F(SiblingSheet, DoneTakesTheTextStillBeingTyped)
{
    type(0, 0, "suresh");
    tap(0, 1);
    type(0, 2, "sunita");
    type(0, 3, "raj kumar", false);
    ASSERT_TRUE(field(0, 3)->isEditing());
    tapDone();
    EXPECT_EQ(sheet(), nullptr);
    // Row 3's text reaches the list capitalised, though its field never lost focus before Done.
    EXPECT_EQ(handedBack(), QList<QStringList>({ { "Suresh", "", "Sunita", "Raj Kumar" } }));
}

TEST_F(SiblingSheet, DoneValidatesTheTextStillBeingTyped)
{
    type(0, 0, "suresh");
    tap(0, 1);
    type(0, 3, "raj", false);
    ASSERT_TRUE(field(0, 3)->isEditing());
    tapDone();
    EXPECT_EQ(app.alerts().lastMessage(), "Wife Name is Required") << "the typed cousin needs a spouse";
    // Done stores and capitalises the text being typed even when it then refuses.
    EXPECT_EQ(form().siblingVal()[3], "Raj");
}

TEST_F(SiblingSheet, TextBeingTypedSurvivesScrollingItsRowAway)
{
    for (int i = 0; i < 3; ++i)
        tap(0, 0);
    for (int s = 0; s < 4; ++s) {
        // Each of the four sections gets married with four cousins, 7 rows each, so 28 rows in
        // all, far taller than the viewport.
        tap(s, 1);
        for (int i = 0; i < 3; ++i)
            tap(s, 3);
    }
    ASSERT_GT(table()->contentHeight(), table()->viewport()->height() * 2);
    type(0, 0, "anil", false);
    // Scrolling to the very last row takes row 0 of section 0 out of view while it is still being
    // edited.
    reveal({ 3, 6 });
    settle();
    EXPECT_EQ(table()->cellForRow({ 0, 0 }), nullptr) << "the row is out of view";
    // The capital letter shows the edit was ended and stored as the row left view.
    EXPECT_EQ(form().siblingVal()[0], "Anil");
}

TEST_F(SiblingSheet, CancelReturnsTheListHandedInWhateverWasEdited)
{
    for (int i = 0; i < 2; ++i)
        tap(0, 0);
    type(0, 0, "anil");
    type(1, 0, "bela");
    type(2, 0, "chetan");
    tapDone();
    // Each unmarried uncle comes back as a name and one empty entry.
    const QList<QStringList> firstVisit { { "Anil", "" }, { "Bela", "" }, { "Chetan", "" } };
    ASSERT_EQ(handedBack(), firstVisit);
    // The main form's row 2 counts the sections handed back.
    EXPECT_EQ(app.field(2)->text(), "3 Father's Sibling Added");

    reopen();
    clearField(0, 0); // this used to make Cancel empty the whole list
    // This removes the third section and ticks married on the first.
    tap(2, 0);
    tap(0, 1);
    type(1, 0, "x");
    tapCancel();
    EXPECT_EQ(sheet(), nullptr);
    // Cancel leaves the list from the first visit untouched, despite the clearing, removal, tick
    // and typing.
    EXPECT_EQ(handedBack(), firstVisit);
    EXPECT_EQ(app.field(2)->text(), "3 Father's Sibling Added");
}

TEST_F(SiblingSheet, ASecondVisitShowsWhatTheFirstReturned)
{
    type(0, 0, "anil");
    tap(0, 1);
    type(0, 2, "anita");
    type(0, 3, "ravi");
    tap(0, 0);
    type(1, 0, "bela");
    tapDone();

    reopen();
    // Reopening rebuilds the sections from the handed-back list, including the married state, the
    // spouse and the cousins.
    EXPECT_EQ(table()->numberOfSections(), 2);
    EXPECT_EQ(field(0, 0)->text(), "Anil");
    EXPECT_EQ(checkImage(0), "check1");
    EXPECT_EQ(field(0, 2)->text(), "Anita");
    EXPECT_EQ(field(0, 3)->text(), "Ravi");
    EXPECT_EQ(field(1, 0)->text(), "Bela");
    EXPECT_EQ(checkImage(1), "uncheck1");
    EXPECT_EQ(table()->numberOfRows(1), 2);
}

TEST_F(SiblingSheet, EnteredUnclesAndCousinsReachTheChart)
{
    for (int i = 0; i < 2; ++i)
        tap(0, 0);
    type(0, 0, "anil");
    tap(0, 1);
    type(0, 2, "anita");
    type(0, 3, "ravi");
    type(1, 0, "bela");
    type(2, 0, "chetan");
    tapDone();
    EXPECT_EQ(app.field(2)->text(), "3 Father's Sibling Added");

    // The main form's last row is the one that opens the chart.
    app.tap(app.form()->tableView()->numberOfRows(0) - 1);
    auto* chart = qobject_cast<TreeFrameViewController*>(app.navigation()->topViewController());
    // When the chart does not open, the message shows the alert that blocked it.
    ASSERT_NE(chart, nullptr) << app.alerts().lastMessage().toStdString();
    const QList<QStringList> uncles { { "Anil", "", "Anita", "Ravi" }, { "Bela", "" }, { "Chetan", "" } };
    EXPECT_EQ(chart->fatherSibling, uncles);
    QStringList captions;
    // The chart's labels are the scene views of kind Label; every entered name must be among their
    // texts.
    for (const SceneView& view : chart->scene().views) {
        if (view.kind == ViewKind::Label)
            captions.append(view.text);
    }
    for (const char* name : { "Anil", "Anita", "Ravi", "Bela", "Chetan" })
        EXPECT_TRUE(captions.contains(QString::fromUtf8(name))) << name;
}

// Taps the sheet's own buttons in any order, as a restless user would; the table
// always shows the list, whose shape stays sound.
TEST_F(SiblingSheet, RandomTapsKeepTheTableAndTheListInStep)
{
    // The fixed seed 7 makes every run tap the same sequence.
    std::mt19937 random(7);
    int taps = 0;
    for (int step = 0; step < 300; ++step) {
        // Section and row are drawn from the form's current counts, so each pick is a row that
        // exists after the previous tap.
        const int section = std::uniform_int_distribution<int>(0, form().Nofathersib() - 1)(random);
        const int row = std::uniform_int_distribution<int>(0, form().rowCount(section) - 1)(random);
        Button* b = button(section, row);
        ASSERT_NE(b, nullptr) << section << "," << row;
        // Hidden buttons, such as the spouse row's, are skipped and not counted.
        if (!b->isVisible())
            continue;
        click(b);
        ++taps;

        ASSERT_TRUE(form().invariantsHold()) << "step " << step;
        ASSERT_EQ(table()->numberOfSections(), form().Nofathersib());
        // Every cell in view is compared with the form's description of its row: the same reuse
        // identifier, and each button shown only when the expected tag is zero or more, and then
        // carrying that tag.
        for (TableViewCell* visible : table()->visibleCells()) {
            const auto path = table()->indexPathForCell(visible);
            ASSERT_TRUE(path);
            const FatherSiblingRow expected = form().row(path->section, path->row);
            EXPECT_EQ(visible->reuseIdentifier(), expected.reuseIdentifier);
            for (Button* control : visible->findChildren<Button*>()) {
                EXPECT_EQ(control->isVisibleTo(visible), expected.buttonTag >= 0);
                if (expected.buttonTag >= 0) {
                    EXPECT_EQ(control->tag(), expected.buttonTag);
                }
            }
        }
    }
    // More than half of the 300 picks must have landed on a visible button, or the run proved
    // little.
    EXPECT_GT(taps, 150);
    EXPECT_NE(sheet(), nullptr) << "no button of the table closes the sheet";
}

// The sheet sits over the dimmed main form: the strip above it shows the form
// darker than it is, the sheet itself is white behind its title.
TEST_F(SiblingSheet, LooksLikeASheetOverTheDimmedForm)
{
    // The slide-in ends with the sheet at the top; on a busy machine that can take
    // longer than the animation's 250 ms.
    ASSERT_TRUE(sheet());
    ASSERT_TRUE(QTest::qWaitFor([&] { return sheet()->pos() == QPoint(0, 0); }, 5000));
    PhoneWindow* window = app.window();
    const QImage shot = window->grab().toImage();
    // When the variable is set, the shot is saved there for a person to look at.
    if (const QByteArray dir = qgetenv("KINVORA_SCREENSHOT_DIR"); !dir.isEmpty())
        shot.save(QString::fromLocal8Bit(dir) + "/siblings.png");

    // Logical coordinates are multiplied by the device pixel ratio to address the image's pixels
    // on high-density screens.
    const qreal scale = shot.devicePixelRatio();
    const auto pixel = [&](int x, int y) { return QColor(shot.pixel(int(x * scale), int(y * scale))); };
    // A point in the strip above the sheet, where the main form's header shows through the
    // dimming.
    const QColor header = pixel(4, 20);
    const QColor undimmed = QColor(0x60, 0x7D, 0x8B); // the main form's header colour
    EXPECT_LT(header.lightness(), undimmed.lightness()) << "the main form is dimmed";
    EXPECT_GT(header.blue(), header.red()) << "and still shows through";

    // The title bar is sampled 8 px below the top of the Done button's parent, across from the
    // window's centre.
    const QPoint bar = sheet()->btnDone->parentWidget()->mapTo(window, QPoint(window->width() / 2, 8));
    EXPECT_EQ(pixel(bar.x(), bar.y()), QColor(Qt::white)) << "the sheet's title bar";
    // Buttons at least 44 px high and rows at least 56 px.
    EXPECT_GE(sheet()->btnDone->height(), 44);
    EXPECT_GE(sheet()->btnCancel->height(), 44);
    EXPECT_GE(table()->rowHeight(), 56);
}

} // namespace
