/*
 * Checks that the entry form can be filled from the keyboard alone. Return must move focus from
 * one text field to the next, skipping buttons and the married box. A space typed into a field
 * must not press the button that Tab reached. The fixture makes the harness window active before
 * each test. rowOf maps the focused field back to its table row, so the order of visits can be
 * compared with the row numbers from RecordLayout.
 */
#include "core/RecordLayout.h"
#include "entry/ui/FirstViewController.h"
#include "platform/Button.h"
#include "platform/TableView.h"
#include "platform/TextField.h"
#include "support/AppHarness.h"

#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using namespace RecordLayout;

TextField* focusedField()
{
    return qobject_cast<TextField*>(QApplication::focusWidget());
}

class FormKeyboard : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Focus set with setFocus only takes effect in the active window, so the window is
        // activated first. If activation fails, the assert stops the test before any keys are
        // sent.
        QApplication::setActiveWindow(reinterpret_cast<QWidget*>(app.window()));
        ASSERT_TRUE(QTest::qWaitForWindowActive(reinterpret_cast<QWidget*>(app.window())));
    }
    // Where the form's table shows this field now.
    int rowOf(QWidget* field) const
    {
        // Returns -1 when the table has no index path for the widget, so a focus that left the
        // table shows up as -1 in the recorded rows.
        const auto path = app.form()->tableView()->indexPathForCell(field);
        return path ? path->row : -1;
    }
    AppHarness app;
};

TEST_F(FormKeyboard, ReturnTypesTheFormFieldByFieldPastTheButtonsAndKeepsEachName)
{
    // Three brothers and sisters and two children: the fields run off the phone's screen.
    FamilyRecord record = app.form()->record();
    record.sibling = 3;
    record.child = 2;
    // Gives one empty value per row, enough to hold firstChildRow(3) + 1, the last row typed into.
    // The "1" at marriedRow(3) brings the spouse and child rows into the list of fields to visit.
    record.kinvoraVal = QStringList(firstChildRow(3) + 2 + 2, QString());
    record.kinvoraVal[marriedRow(3)] = QStringLiteral("1");
    app.form()->setRecord(record);
    settle();

    app.field(selfRow)->setFocus(Qt::TabFocusReason);
    const QStringList names { "asha", "vikram", "mira", "raj", "lata", "kiran", "dev", "uma", "nikhil", "ira",
        "om" };
    QList<int> rows;
    for (const QString& name : names) {
        TextField* field = focusedField();
        ASSERT_NE(field, nullptr) << name.toStdString();
        // The row is recorded before typing, so rows[i] is where names[i] went. A null focus fails
        // the assert and reports the name that had no field to go to.
        rows << rowOf(field);
        QTest::keyClicks(field, name);
        QTest::keyClick(field, Qt::Key_Return);
        settle();
    }
    const QList<int> expected { selfRow, fatherRow, motherRow, grandFatherRow, grandMotherRow,
        firstSiblingRow, firstSiblingRow + 1, firstSiblingRow + 2, int(spouseRow(3)), int(firstChildRow(3)),
        int(firstChildRow(3)) + 1 };
    EXPECT_EQ(rows, expected) << "Return skips the sibling sheet's button and the married box";
    const QStringList values = app.form()->record().kinvoraVal;
    // Compared in lower case because the form capitalises the names it keeps. value() returns an
    // empty string, not an error, for an index past the end of the list.
    for (qsizetype i = 0; i < names.size(); ++i)
        EXPECT_EQ(values.value(expected[i]).toLower(), names[i]) << i;
}

TEST_F(FormKeyboard, TypingABlankInAFieldNeverPressesTheButtonTabReached)
{
    app.field(fatherRow)->setFocus(Qt::TabFocusReason);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    // This is checked before anything is typed, so a sheet that appears later can only come from a
    // key that reached the button.
    Button* add = app.button(fatherSiblingRow);
    ASSERT_EQ(QApplication::focusWidget(), add) << "Tab stops on the sheet's button";
    ASSERT_EQ(app.form()->presentedViewController(), nullptr);
    // Back into the field and a name with blanks: the button beside it stays unpressed.
    QTest::keyClick(add, Qt::Key_Tab, Qt::ShiftModifier);
    ASSERT_EQ(QApplication::focusWidget(), app.field(fatherRow));
    QTest::keyClicks(app.field(fatherRow), "vikram  rao ");
    settle();
    EXPECT_EQ(app.form()->presentedViewController(), nullptr);
    // Space on the focused button does press it.
    QTest::keyClick(app.field(fatherRow), Qt::Key_Tab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    settle();
    EXPECT_NE(app.form()->presentedViewController(), nullptr);
}

} // namespace
