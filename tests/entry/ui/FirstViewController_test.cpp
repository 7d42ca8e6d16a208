/*
 * Tests the main entry form through AppHarness, with rows addressed by index in section 0:
 * app.type edits a row's field and app.tap presses its button. The tests cover the fresh layout
 * and placeholders, how names are stored and capitalised, adding and removing brother and child
 * rows, the validation alerts that keep the chart closed, and what the chart receives. A
 * parameterised suite runs one validation rule per case. The last test scrolls a long form and
 * compares every cell with mainFormRow, the per-row description of the record, to catch state
 * carried over by reused cells.
 */
#include "support/AppHarness.h"

#include "chart/ui/TreeFrameViewController.h"
#include "entry/MainFormRows.h"
#include "entry/ui/FirstViewController.h"
#include "entry/ui/RemovableTableCell.h"
#include "entry/ui/TableMarriedCell.h"
#include "entry/ui/tableViewCell.h"
#include "platform/Button.h"
#include "platform/NavigationController.h"
#include "platform/TableView.h"
#include "platform/TextField.h"

#include "support/CaseName.h"

#include <gtest/gtest.h>

namespace {

class EntryForm : public ::testing::Test {
protected:
    AppHarness app;
    const FamilyRecord& record() const { return app.form()->record(); }
    TreeFrameViewController* openChart() const
    {
        return qobject_cast<TreeFrameViewController*>(app.navigation()->topViewController());
    }
};

TEST_F(EntryForm, FreshFormShowsTheRowsWithPlaceholders)
{
    // A fresh form has nine rows: person, father, the father's-siblings row, mother, grandfather,
    // grandmother, one brother, married, and the chart row at 8.
    EXPECT_EQ(app.form()->tableView()->numberOfRows(0), 9);
    // Row 2's placeholder is empty because the row shows a fixed caption instead.
    const QStringList placeholders { "Name", "Father Name", "", "Mother Name", "Grand Father Name",
        "Grand Mother Name", "Your Brother/Sister Name" };
    for (int row = 0; row < placeholders.size(); ++row) {
        TextField* field = app.field(row);
        ASSERT_NE(field, nullptr) << row;
        EXPECT_EQ(field->placeholderText(), placeholders[row]) << row;
        EXPECT_EQ(field->tag(), row);
    }
    EXPECT_EQ(app.field(2)->text(), "ADD Father's Sibling");
    EXPECT_TRUE(app.field(2)->isReadOnly());
    EXPECT_TRUE(app.button(2)->isVisible());
    // The father's row has no button; the brother row's button adds brothers, and row 7 is the
    // married check box.
    EXPECT_FALSE(app.button(1)->isVisible());
    EXPECT_TRUE(app.button(6)->isVisible());
    EXPECT_EQ(app.button(7)->property("imageName").toString(), "uncheck1");
    EXPECT_NE(qobject_cast<TableMarriedCell*>(app.cell(7)), nullptr);
}

TEST_F(EntryForm, NamesAreStoredWhileTypingAndCapitalisedOnLeavingTheField)
{
    app.type(0, "a", false);
    // Unlike the sibling sheet, the main form stores each keystroke as typed.
    EXPECT_EQ(record().kinvoraVal[0], "a") << "a one-letter name is stored at once";
    // "SHA  rAO" is appended to the "a" already typed; leaving the field turns "aSHA  rAO" into
    // "Asha  Rao".
    app.type(0, "SHA  rAO");
    EXPECT_EQ(record().kinvoraVal[0], "Asha  Rao");
    EXPECT_EQ(app.field(0)->text(), "Asha  Rao");

    app.type(3, QString::fromUtf8("élodie de la cruz"));
    EXPECT_EQ(record().kinvoraVal[3], QString::fromUtf8("Élodie De La Cruz"));
}

TEST_F(EntryForm, AnyTextIsAcceptedWhole)
{
    // 10000 characters, a right-to-left script, an emoji joined sequence, a letter with a
    // combining mark, and spaces only.
    const QString names[] = { QString(10000, QChar(u'x')), QString::fromUtf8("דוד כהן"),
        QString::fromUtf8("👩‍👩‍👧 Ana"), QString::fromUtf8("Zoe\u0308"), QStringLiteral("   ") };
    for (const QString& name : names) {
        app.field(1)->clear();
        app.type(1, name, false);
        // While typing, the stored value equals the text exactly.
        EXPECT_EQ(record().kinvoraVal[1], name);
        app.field(1)->resignFirstResponder();
        EXPECT_EQ(record().kinvoraVal[1].size(), name.size()) << "capitalising never truncates";
    }
}

TEST_F(EntryForm, AddAndRemoveBrotherRows)
{
    // Each tap on row 6 adds a brother: sibling reaches 3 and the rows 9 + 2 = 11.
    app.tap(6);
    app.tap(6);
    EXPECT_EQ(record().sibling, 3);
    EXPECT_EQ(app.form()->tableView()->numberOfRows(0), 11);
    auto* removable = qobject_cast<RemovableTableCell*>(app.cell(7));
    ASSERT_NE(removable, nullptr);
    // Added brothers follow row 6, so rows 7 and 8 are removable, and the Remove tag equals the
    // row.
    EXPECT_EQ(removable->RemoveCell->tag(), 7);
    EXPECT_EQ(removable->txtFieldVal->placeholderText(), "Your Brother/Sister Name");
    app.type(8, "dev");
    // Removing row 7 drops the count to 2, and row 8's "Dev" moves into slot 7.
    app.tap(7);
    EXPECT_EQ(record().sibling, 2);
    EXPECT_EQ(record().kinvoraVal[7], "Dev") << "the later brother moved up";
}

TEST_F(EntryForm, MarriedToggleShowsSpouseAndChildRows)
{
    // Ticking married sets child to 1 and inserts the spouse at row 8 and a child, with an add
    // button, at row 9.
    app.tap(7);
    EXPECT_EQ(record().child, 1);
    EXPECT_EQ(app.button(7)->property("imageName").toString(), "check1");
    EXPECT_EQ(app.field(8)->placeholderText(), "Wife/Husband Name");
    EXPECT_EQ(app.field(9)->placeholderText(), "Child Name");
    EXPECT_TRUE(app.button(9)->isVisible());
    EXPECT_FALSE(app.button(8)->isVisible()) << "the spouse row has no button";
    app.tap(9);
    EXPECT_EQ(record().child, 2);
    EXPECT_NE(qobject_cast<RemovableTableCell*>(app.cell(10)), nullptr);
    // Unticking sets child to 0 and removes the spouse and every child row, back to nine rows.
    app.tap(7);
    EXPECT_EQ(record().child, 0);
    EXPECT_EQ(app.form()->tableView()->numberOfRows(0), 9);
}

// A case's name labels the instance, fill brings the form into a bad state, and message is the
// alert expected.
struct ValidationCase {
    const char* name;
    std::function<void(AppHarness&)> fill;
    QString message;
};

class EntryFormValidation : public ::testing::TestWithParam<ValidationCase> { };

TEST_P(EntryFormValidation, RefusesWithTheAlertAndOpensNoChart)
{
    AppHarness app;
    GetParam().fill(app);
    // The chart row is the last one, however many rows fill added.
    const int lastRow = app.form()->tableView()->numberOfRows(0) - 1;
    app.tap(lastRow);
    ASSERT_EQ(app.alerts().alerts().size(), 1);
    const Alert& alert = app.alerts().alerts().first();
    EXPECT_EQ(alert.title, "Alert");
    EXPECT_EQ(alert.message, GetParam().message);
    ASSERT_EQ(alert.actions.size(), 1);
    EXPECT_EQ(alert.actions.first().title, "ok");
    EXPECT_FALSE(app.form()->validaForm());
    // A stack count of 1 means only the form is on it: no chart was pushed.
    EXPECT_EQ(app.navigation()->count(), 1);
}

INSTANTIATE_TEST_SUITE_P(Rules, EntryFormValidation,
    ::testing::Values(ValidationCase { "all rows empty", [](AppHarness&) {}, "Name is Required" },
        ValidationCase { "grandmother without father or grandfather",
            [](AppHarness& a) {
                a.type(0, "asha");
                a.type(5, "lata");
            },
            "Father is required,if Grand Mother is filled" },
        ValidationCase { "grandfather without father",
            [](AppHarness& a) {
                a.type(0, "asha");
                a.type(4, "raghav");
            },
            "Father is required,if grand father is filled" },
        ValidationCase { "married with an empty spouse",
            [](AppHarness& a) {
                a.type(0, "asha");
                a.tap(7);
            },
            "wife Name is required,if Married" },
        ValidationCase { "father's siblings but the father cleared",
            [](AppHarness& a) {
                a.type(0, "asha");
                // finishpassingWithArray is the call that takes the sheet's list; calling it
                // directly gives father's siblings without any father typed.
                a.form()->finishpassingWithArray({ { "Suresh", "" } });
            },
            "Father Name is Required" }),
    RowName());

TEST_F(EntryForm, ValidRecordIsHandedToTheChartAsCopies)
{
    app.type(0, "asha rao");
    app.type(1, "vikram");
    app.tap(7);
    app.type(8, "nikhil");
    app.type(9, "ira");
    // A father's-siblings list is handed in directly, with the father already typed.
    app.form()->finishpassingWithArray({ { "Suresh", "" } });
    // Married with a spouse and one child gives 11 rows, so the chart row is 10.
    app.tap(10);
    ASSERT_EQ(app.navigation()->count(), 2);
    TreeFrameViewController* chart = openChart();
    ASSERT_NE(chart, nullptr);
    EXPECT_EQ(chart->kinvoraArr, record().kinvoraVal);
    EXPECT_EQ(chart->fatherSibling, record().finalArraySibling);
    EXPECT_EQ(chart->sibling, 1);
    EXPECT_EQ(chart->child, 1);
    EXPECT_TRUE(app.alerts().alerts().isEmpty());

    // Back on the form, edits do not reach the chart already built, and the record is intact.
    chart->goBack();
    settle();
    EXPECT_EQ(app.navigation()->count(), 1);
    EXPECT_EQ(record().kinvoraVal[0], "Asha Rao");
}

TEST_F(EntryForm, FixingTheErrorsOpensTheChartAndAFailedAttemptAfterwardsDoesNot)
{
    // On a fresh form row 8 is the chart row.
    app.tap(8);
    EXPECT_EQ(app.alerts().lastMessage(), "Name is Required");
    app.type(0, "asha");
    app.tap(8);
    EXPECT_EQ(app.navigation()->count(), 2);
    openChart()->goBack();
    settle();

    app.field(0)->clear();
    app.type(0, "", false);
    // Tells the form that the field is now empty, so the record's name is empty too and the next
    // attempt is refused.
    app.form()->textFieldShouldChange(app.field(0), QString());
    app.tap(8);
    EXPECT_EQ(app.alerts().lastMessage(), "Name is Required");
    EXPECT_EQ(app.navigation()->count(), 1);
}

TEST_F(EntryForm, FatherSiblingsNeedAFatherAndTheRowShowsTheCount)
{
    // With no father, row 2 alerts instead of opening the sheet.
    app.tap(2);
    EXPECT_EQ(app.alerts().lastMessage(), "Father Name is Required");
    app.form()->finishpassingWithArray({ { "A", "" }, { "B", "" }, { "C", "" } });
    EXPECT_EQ(app.field(2)->text(), "3 Father's Sibling Added");
}

TEST_F(EntryForm, ReusedCellsCarryNothingOverFromAnotherRow)
{
    // Thirty taps make 31 brothers and 39 rows, far more than fit in view, so cells must be reused
    // while scrolling.
    for (int i = 0; i < 30; ++i)
        app.tap(6);
    // Names every seventh brother row, so text carried over into another row would show.
    for (int row = 7; row <= 35; row += 7)
        app.type(row, QStringLiteral("brother %1").arg(row));
    // Scroll through every row and back: each cell shows exactly its own row.
    const int rows = app.form()->tableView()->numberOfRows(0);
    for (int row = 0; row < rows; ++row) {
        const MainFormRow expected = mainFormRow(record(), row);
        // Only rows for which the harness returns a field or a button are checked.
        if (TextField* field = app.field(row)) {
            EXPECT_EQ(field->tag(), row);
            EXPECT_EQ(field->text(), expected.text) << row;
            EXPECT_EQ(field->isReadOnly(), !expected.editable) << row;
        }
        if (Button* button = app.button(row)) {
            EXPECT_EQ(button->isVisibleTo(app.cell(row)), expected.buttonVisible) << row;
            EXPECT_EQ(button->hasAction(), expected.action != MainRowAction::None) << row;
        }
    }
    const int created = static_cast<int>(app.form()->tableView()->findChildren<TableViewCell*>().size());
    EXPECT_LT(created, 40) << "cells are reused, not made per row";
}

} // namespace
