/*
 * Drives a phone-shaped window with simulated key presses and checks where keyboard focus lands as
 * screens are tabbed through, pushed, presented and dismissed. The fixture builds a FormScreen,
 * which is a button above a 40-row table of line edits and a button below, and shows it in a
 * PhoneWindow made active before each test. Tests that need a navigation stack drop that window
 * and show a new one around a NavigationController. Focus is read back through focusedName, so
 * table fields appear as the "row.index" names UnevenRows gives them, and press sends each key to
 * whatever holds focus, or to the active window when nothing does.
 */
#include "platform/AlertSheet.h"
#include "platform/KeyboardFocus.h"
#include "platform/NavigationController.h"
#include "platform/PhoneWindow.h"
#include "platform/TableView.h"
#include "platform/TableViewCell.h"
#include "platform/ViewController.h"

#include <QAccessible>
#include <QApplication>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

// A row with as many fields as the source says: rows differ, some have none.
class FieldsCell : public TableViewCell {
public:
    // Every cell makes its three fields once; the data source only shows or hides them, so a
    // reused cell that served a three-field row can serve a one-field or empty row.
    FieldsCell()
        : TableViewCell(QStringLiteral("FieldsCell"))
    {
        auto* layout = new QHBoxLayout(this);
        for (QLineEdit*& field : fields) {
            field = new QLineEdit(this);
            layout->addWidget(field);
        }
    }
    // Zeroed so every slot starts null; the constructor fills all three, and cellForRowAtIndexPath
    // indexes 0 to 2 without checks.
    QLineEdit* fields[3] {};
};

class UnevenRows : public TableViewDataSource {
public:
    // Every fourth row has no fields, and the rest cycle through 1 to 3: row 0 gives 1, row 2
    // gives 3, row 3 gives 0, row 4 gives 1 + 4 % 3 = 2, and row 7 gives 0.
    static int fieldsIn(int row) { return row % 4 == 3 ? 0 : 1 + row % 3; }
    // Forty rows of 56 pixels is far taller than the window, so tabbing through them must scroll
    // the table.
    int numberOfRowsInSection(TableView*, int) override { return 40; }
    TableViewCell* cellForRowAtIndexPath(TableView* table, IndexPath path) override
    {
        // The cast holds because FormScreen registers only FieldsCell under this identifier.
        auto* cell = static_cast<FieldsCell*>(table->dequeueReusableCell(QStringLiteral("FieldsCell"), path));
        for (int i = 0; i < 3; ++i) {
            // Set on every call because a dequeued cell keeps the visibility it had for its
            // previous row.
            cell->fields[i]->setVisible(i < fieldsIn(path.row));
            // For example, row 12, field 1 is named "12.1", which is the name the Tab test expects
            // to read back.
            cell->fields[i]->setAccessibleName(QStringLiteral("%1.%2").arg(path.row).arg(i));
        }
        return cell;
    }
};

// A screen: a button above a long table of fields, a button below.
class FormScreen : public ViewController {
public:
    FormScreen()
    {
        auto* layout = new QVBoxLayout(this);
        before = new QPushButton(QStringLiteral("Before"), this);
        table = new TableView(this);
        after = new QPushButton(QStringLiteral("After"), this);
        layout->addWidget(before);
        // A stretch of 1 gives the table all the height the two buttons leave.
        layout->addWidget(table, 1);
        layout->addWidget(after);
        table->setRowHeight(56);
        table->registerCell(QStringLiteral("FieldsCell"), [] { return new FieldsCell; });
        // The data source is the member below, so it lives exactly as long as the screen and its
        // table.
        table->setDataSource(&rows);
        // Reloading only after the data source and cell factory are set means the first rows are
        // built from them.
        table->reloadData();
    }
    UnevenRows rows;
    QPushButton* before;
    TableView* table;
    QPushButton* after;
};

QString focusedName()
{
    // Falls back to the object name for widgets without an accessible name, and gives an empty
    // string when nothing has focus.
    QWidget* focus = QApplication::focusWidget();
    return focus ? (focus->accessibleName().isEmpty() ? focus->objectName() : focus->accessibleName())
                 : QString();
}

void press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    // Keys go to the focused widget so fields and buttons get them directly; with no focus, the
    // active window still receives the press.
    QWidget* target
        = QApplication::focusWidget() ? QApplication::focusWidget() : QApplication::activeWindow();
    QTest::keyClick(target, static_cast<Qt::Key>(key), modifiers);
}

class KeyboardTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        screen = new FormScreen;
        // These names are what focusedName reports and what the expected lists spell out.
        screen->before->setAccessibleName("Before");
        screen->after->setAccessibleName("After");
        // An ASSERT inside showWindow only returns from that helper; this wrapper makes SetUp stop
        // as well.
        ASSERT_NO_FATAL_FAILURE(showWindow(screen));
    }
    // The window with `root` in it, shown and holding the keyboard.
    void showWindow(ViewController* root)
    {
        // Assigning the pointer drops any window it held before, which the navigation tests rely
        // on after resetting the fixture's window.
        window = std::make_unique<PhoneWindow>(root);
        window->show();
        QApplication::setActiveWindow(window.get());
        // Key clicks need an active window; the test stops here if the window manager never
        // activates it.
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }
    FormScreen* screen = nullptr;
    std::unique_ptr<PhoneWindow> window;
};

TEST_F(KeyboardTest, TabGoesThroughEveryRowInReadingOrderThenLeavesTheTableAndShiftTabComesBack)
{
    // The rows hold 60 fields in all (18 in each run of 12 rows, times 3, plus 6 in rows 36 to
    // 39), so with both buttons the list has 62 names and takes 61 Tab presses.
    QStringList expected { "Before" };
    for (int row = 0; row < 40; ++row)
        for (int i = 0; i < UnevenRows::fieldsIn(row); ++i)
            expected << QStringLiteral("%1.%2").arg(row).arg(i);
    expected << "After";

    // The Tab reason matters: it is keyboard focus, the same kind the presses that follow give.
    screen->before->setFocus(Qt::TabFocusReason);
    QStringList forward { focusedName() };
    // Starting at 1 because "Before" is already recorded, so the last press should land on
    // "After".
    for (qsizetype i = 1; i < expected.size(); ++i) {
        press(Qt::Key_Tab);
        forward << focusedName();
        // The field reached is on screen, even far below the first rows.
        if (auto* field = qobject_cast<QLineEdit*>(QApplication::focusWidget()))
            EXPECT_TRUE(screen->table->viewport()->rect().contains(
                field->mapTo(screen->table->viewport(), field->rect().center())))
                << forward.last().toStdString();
    }
    EXPECT_EQ(forward.join(' '), expected.join(' '));

    // Starts on "After", where the forward walk ended, and prepends each name, so the list reads
    // in forward order and compares against the same expected list.
    QStringList backward { focusedName() };
    for (qsizetype i = 1; i < expected.size(); ++i) {
        press(Qt::Key_Tab, Qt::ShiftModifier);
        backward.prepend(focusedName());
    }
    EXPECT_EQ(backward.join(' '), expected.join(' '));
}

TEST_F(KeyboardTest, TheFocusedControlWearsARingOnlyWhenTheKeyboardPutItThere)
{
    screen->before->setFocus(Qt::TabFocusReason);
    press(Qt::Key_Tab);
    ASSERT_NE(KeyboardFocus::ring(), nullptr);
    // The ring hangs on the focused widget itself, so it moves with focus rather than staying in a
    // fixed place.
    EXPECT_EQ(KeyboardFocus::ring()->parentWidget(), QApplication::focusWidget());
    EXPECT_TRUE(KeyboardFocus::ring()->isVisible());
    // Mouse focus with no key press must take the ring away, not just move it.
    screen->after->setFocus(Qt::MouseFocusReason);
    EXPECT_EQ(KeyboardFocus::ring(), nullptr);
}

TEST_F(KeyboardTest, AScreenPushedOverTheFocusedFieldTakesTheFocusWithoutARing)
{
    // Drops the fixture's window so a navigation controller can be shown as the root instead.
    window.reset();
    auto* first = new FormScreen;
    ASSERT_NO_FATAL_FAILURE(showWindow(new NavigationController(first)));
    auto* navigation = qobject_cast<NavigationController*>(window->rootViewController());
    // Two trips, so the second checks what a pop left behind after the first.
    for (int trip = 0; trip < 2; ++trip) {
        SCOPED_TRACE(trip);
        // Mouse focus on the covered screen first, so a ring seen later can only come from the Tab
        // press.
        first->after->setFocus(Qt::MouseFocusReason);
        auto* second = new ViewController;
        auto* back = new QPushButton("Back");
        second->navigationItem().leftButton = back;
        (new QVBoxLayout(second))->addWidget(new QLineEdit(second));
        navigation->pushViewController(second, false);
        QCoreApplication::processEvents();
        // The push takes focus away from the screen beneath.
        EXPECT_FALSE(first->after->hasFocus());
        EXPECT_EQ(KeyboardFocus::ring(), nullptr) << "a click and a push are not the keyboard";
        // Tab from there is the keyboard again.
        press(Qt::Key_Tab);
        // The first Tab after the push counts as keyboard focus and must bring a ring.
        EXPECT_NE(KeyboardFocus::ring(), nullptr);
        navigation->popViewController(false);
        QCoreApplication::processEvents();
    }
}

TEST_F(KeyboardTest, ReturnOrSpacePressesTheFocusedButtonButTypingInAFieldNeverDoes)
{
    int pressed = 0;
    QObject::connect(screen->after, &QPushButton::clicked, [&] { ++pressed; });
    screen->after->setFocus(Qt::TabFocusReason);
    // Return, Enter and Space each count one click, so the counter should read 1, 2, then 3.
    press(Qt::Key_Return);
    EXPECT_EQ(pressed, 1);
    press(Qt::Key_Enter);
    EXPECT_EQ(pressed, 2);
    press(Qt::Key_Space);
    EXPECT_EQ(pressed, 3);

    // Tab into the table and type a name with blanks and a Return-free end.
    screen->before->setFocus(Qt::TabFocusReason);
    // One Tab from "Before" lands in the first field, row 0, field 0.
    press(Qt::Key_Tab);
    QWidget* field = QApplication::focusWidget();
    // The typed text holds spaces, and a trailing run of them, that would click a focused button.
    QTest::keyClicks(field, "asha rao  ");
    EXPECT_EQ(QApplication::focusWidget(), field);
    EXPECT_EQ(static_cast<QLineEdit*>(field)->text(), "asha rao  ");
    // Still 3: nothing typed in the field reached the button.
    EXPECT_EQ(pressed, 3);
}

TEST_F(KeyboardTest, APresentedSheetKeepsTheKeyboardAndScreenReadersToItselfUntilItGoes)
{
    screen->after->setFocus(Qt::TabFocusReason);
    auto* sheet = new ViewController;
    auto* cancel = new QPushButton("Cancel", sheet);
    auto* field = new QLineEdit(sheet);
    field->setAccessibleName("Sheet field");
    auto* layout = new QVBoxLayout(sheet);
    layout->addWidget(cancel);
    layout->addWidget(field);
    // Esc is routed to this button, and its click handler below is what dismisses the sheet.
    sheet->setEscapeButton(cancel);
    sheet->setModalPresentationStyle(ModalPresentationStyle::OverCurrentContext);
    QObject::connect(cancel, &QPushButton::clicked, sheet, [sheet] { sheet->dismissViewController(false); });
    // Presented without animation, so the state can be checked as soon as pending events are
    // processed.
    screen->presentViewController(sheet, false);
    QCoreApplication::processEvents();

    // The form beneath is out of the screen reader's view and the keyboard's reach...
    EXPECT_FALSE(screen->isVisible());
    QAccessibleInterface* beneath = QAccessible::queryAccessibleInterface(screen->after);
    ASSERT_NE(beneath, nullptr);
    // Hidden from screen readers too, not just from sight.
    EXPECT_TRUE(beneath->state().invisible);
    field->setFocus(Qt::TabFocusReason);
    // Six presses is more than the sheet's two controls, so focus has to wrap and must stay inside
    // the sheet each time.
    for (int i = 0; i < 6; ++i) {
        press(Qt::Key_Tab);
        EXPECT_TRUE(sheet->isAncestorOf(QApplication::focusWidget())) << focusedName().toStdString();
    }
    // ...yet still seen through the sheet, as a picture of it.
    auto* picture = window->findChild<QWidget*>("CoveredPicture");
    ASSERT_NE(picture, nullptr);
    EXPECT_TRUE(picture->isVisible());
    // The picture covers the whole window, standing in for the form the sheet hides.
    EXPECT_EQ(picture->geometry(), window->rect());

    // Esc cancels it, twice in a row harmlessly; the form and its focus come back.
    press(Qt::Key_Escape);
    // The second Esc arrives with the sheet already gone and must not dismiss or click anything
    // else.
    press(Qt::Key_Escape);
    QCoreApplication::processEvents();
    EXPECT_EQ(screen->presentedViewController(), nullptr);
    EXPECT_TRUE(screen->isVisible());
    EXPECT_TRUE(screen->after->isVisible());
    EXPECT_EQ(window->findChild<QWidget*>("CoveredPicture"), nullptr);
    // Focus goes back to the button that held it before the sheet came up.
    EXPECT_EQ(QApplication::focusWidget(), screen->after);
}

TEST_F(KeyboardTest, AnAlertOverASheetCoversBothAndEscTakesItsCancelThenTheSheetsOne)
{
    auto* sheet = new ViewController;
    auto* cancel = new QPushButton("Cancel", sheet);
    sheet->setEscapeButton(cancel);
    sheet->setModalPresentationStyle(ModalPresentationStyle::OverCurrentContext);
    int sheetCancelled = 0;
    // Counts clicks on the sheet's own cancel button, so the test can tell which Esc reached it.
    QObject::connect(cancel, &QPushButton::clicked, sheet, [&, sheet] {
        ++sheetCancelled;
        sheet->dismissViewController(false);
    });
    screen->presentViewController(sheet, false);
    QStringList chosen;
    AlertSheet* alert = AlertSheet::show(sheet,
        Alert { "Remove?", "Remove the row?",
            { AlertAction { "Remove", AlertAction::Style::Destructive, [&] { chosen << "Remove"; } },
                AlertAction { "Keep", AlertAction::Style::Cancel, [&] { chosen << "Keep"; } } } });
    QCoreApplication::processEvents();
    EXPECT_FALSE(sheet->isVisible()) << "the sheet is beneath the alert";
    EXPECT_TRUE(alert->isAncestorOf(QApplication::focusWidget())) << "the alert has the keyboard";

    press(Qt::Key_Escape);
    QCoreApplication::processEvents();
    EXPECT_EQ(chosen, QStringList { "Keep" }) << "Esc takes the cancelling action, not the first";
    EXPECT_TRUE(sheet->isVisible());
    // The first Esc is used up by the alert and never reaches the sheet beneath it.
    EXPECT_EQ(sheetCancelled, 0);
    // With the alert gone, the next Esc goes to the sheet's escape button.
    press(Qt::Key_Escape);
    QCoreApplication::processEvents();
    EXPECT_EQ(sheetCancelled, 1);
    EXPECT_TRUE(screen->isVisible());
}

TEST_F(KeyboardTest, TheCoveredPictureFollowsTheWindowWhenItTurns)
{
    auto* sheet = new ViewController;
    sheet->setModalPresentationStyle(ModalPresentationStyle::OverCurrentContext);
    screen->presentViewController(sheet, false);
    window->device().setValue(Orientation::LandscapeRight);
    QCoreApplication::processEvents();
    auto* picture = window->findChild<QWidget*>("CoveredPicture");
    ASSERT_NE(picture, nullptr);
    // Landscape swaps the portrait 390 by 844 size.
    EXPECT_EQ(picture->size(), QSize(844, 390));
    // The grabbed image has the new size as well, not only the widget.
    EXPECT_EQ(picture->grab().size(), QSize(844, 390));
    sheet->dismissViewController(false);
    // Turned back only after the dismiss, so the uncovered screen must follow a turn made while it
    // was not covered.
    window->device().setValue(Orientation::Portrait);
    QCoreApplication::processEvents();
    EXPECT_EQ(screen->size(), QSize(390, 844)) << "the uncovered screen follows the window";
}

TEST_F(KeyboardTest, EscGoesBackOnAStackedScreenAndDoesNothingOnTheFirst)
{
    window.reset();
    auto* first = new FormScreen;
    ASSERT_NO_FATAL_FAILURE(showWindow(new NavigationController(first)));
    auto* navigation = qobject_cast<NavigationController*>(window->rootViewController());
    for (int trip = 0; trip < 2; ++trip) {
        SCOPED_TRACE(trip);
        auto* second = new ViewController;
        auto* back = new QPushButton("Back");
        QObject::connect(
            back, &QPushButton::clicked, navigation, [navigation] { navigation->popViewController(false); });
        second->navigationItem().leftButton = back;
        navigation->pushViewController(second, false);
        QCoreApplication::processEvents();
        // Sent to the window, not to a focused widget, so Esc works on the screen as a whole.
        QTest::keyClick(window.get(), Qt::Key_Escape);
        // One Esc pops the pushed screen, so only the root is left.
        EXPECT_EQ(navigation->count(), 1);
        QTest::keyClick(window.get(), Qt::Key_Escape);
        // A second Esc on the root changes nothing.
        EXPECT_EQ(navigation->count(), 1);
        EXPECT_EQ(navigation->topViewController(), first);
    }
}

} // namespace
