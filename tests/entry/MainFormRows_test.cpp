/*
 * Checks mainFormRow, which turns a FamilyRecord and a table row index into one row's description:
 * its cell kind, placeholder, text, tag, button, check image and the action a tap takes. The first
 * test reads a fresh record, which shows nine rows. These are seven name rows with the
 * father's-siblings row at 2, then the married toggle at 7 and the button cell at 8. The second
 * test adds a sibling, marks the record married and adds a child, then checks where the later rows
 * fall. The last test checks the text of the father's-siblings row.
 */
#include "entry/MainFormRows.h"

#include <gtest/gtest.h>

namespace {

TEST(MainFormRows, FreshFormShowsNineRows)
{
    const FamilyRecord record;
    // The empty placeholder at index 2 belongs to the father's-siblings row, which shows fixed
    // text instead of taking a name.
    const QStringList placeholders { "Name", "Father Name", "", "Mother Name", "Grand Father Name",
        "Grand Mother Name", "Your Brother/Sister Name" };
    for (int row = 0; row < placeholders.size(); ++row) {
        const MainFormRow r = mainFormRow(record, row);
        EXPECT_EQ(r.reuseIdentifier, "tableViewCell") << row;
        EXPECT_EQ(r.placeholder, placeholders[row]) << row;
        // Each row's tag equals its row index.
        EXPECT_EQ(r.tag, row);
    }
    EXPECT_TRUE(mainFormRow(record, 0).placeholderInSystemBlue);
    EXPECT_FALSE(mainFormRow(record, 1).placeholderInSystemBlue);

    const MainFormRow fatherSiblings = mainFormRow(record, 2);
    EXPECT_EQ(fatherSiblings.text, "ADD Father's Sibling");
    EXPECT_FALSE(fatherSiblings.editable);
    EXPECT_EQ(fatherSiblings.action, MainRowAction::OpenFatherSiblings);
    EXPECT_EQ(mainFormRow(record, 6).action, MainRowAction::AddSibling);

    const MainFormRow married = mainFormRow(record, 7);
    EXPECT_EQ(married.reuseIdentifier, "TableMarriedCell");
    EXPECT_EQ(married.checkImage, "uncheck1");
    EXPECT_EQ(mainFormRow(record, 8).reuseIdentifier, "ButtonTableViewCell");
    // Of the name rows checked here, only the mother's row at 3 shows a button.
    for (int row : { 0, 1, 4, 5 })
        EXPECT_FALSE(mainFormRow(record, row).buttonVisible) << row;
    // The mother's row opens her family's sheet.
    const MainFormRow mother = mainFormRow(record, 3);
    EXPECT_TRUE(mother.buttonVisible);
    EXPECT_TRUE(mother.editable);
    EXPECT_EQ(mother.action, MainRowAction::OpenMotherSide);
    EXPECT_EQ(mother.buttonName, "Add mother's family");
    EXPECT_EQ(mother.fieldName, "Mother Name");
    EXPECT_EQ(mother.detail, "");
}

TEST(MainFormRows, MarriedWithSiblingsAndChildren)
{
    FamilyRecord record;
    // Worked layout: with two sibling rows the siblings take 6 and 7 and married moves to 8. Being
    // married adds the spouse row at 9, the two child rows take 10 and 11, and the button lands at
    // 6 + 2 + 1 + 1 + 2 = 12.
    record.addSiblingCell(); // S = 2
    record.toggleMarried();
    record.addChildCell(); // C = 2
    // Row 9 is the spouse's row here, read back at the end of this test.
    record.setName(9, "Nikhil");
    // rows: 6 first sibling, 7 removable sibling, 8 married, 9 spouse, 10 first child, 11 removable child, 12
    // button
    struct Expect {
        int row;
        const char* cell;
        const char* placeholder;
        MainRowAction action;
    };
    const Expect expected[] = {
        { 6, "tableViewCell", "Your Brother/Sister Name", MainRowAction::AddSibling },
        { 7, "RemovableTableCell", "Your Brother/Sister Name", MainRowAction::Remove },
        { 8, "TableMarriedCell", "", MainRowAction::ToggleMarried },
        { 9, "tableViewCell", "Wife/Husband Name", MainRowAction::None },
        { 10, "tableViewCell", "Child Name", MainRowAction::AddChild },
        { 11, "RemovableTableCell", "Child Name", MainRowAction::Remove },
        { 12, "ButtonTableViewCell", "", MainRowAction::GetTree },
    };
    for (const Expect& e : expected) {
        const MainFormRow r = mainFormRow(record, e.row);
        EXPECT_EQ(r.reuseIdentifier, e.cell) << e.row;
        EXPECT_EQ(r.placeholder, e.placeholder) << e.row;
        EXPECT_EQ(r.action, e.action) << e.row;
    }
    // Marking the record married switches the check image from uncheck1 to check1.
    EXPECT_EQ(mainFormRow(record, 8).checkImage, "check1");
    EXPECT_EQ(mainFormRow(record, 9).text, "Nikhil");
    EXPECT_FALSE(mainFormRow(record, 9).buttonVisible);
    // A removable child row's tag is its table row, 11, not its place among the children.
    EXPECT_EQ(mainFormRow(record, 11).tag, 11) << "the remove button's tag is its row";
}

TEST(MainFormRows, FatherSiblingCountText)
{
    // Zero gives the add prompt, and any positive count gives "N Father's Sibling Added" with
    // "Sibling" kept singular for 1 and 3 alike.
    EXPECT_EQ(fatherSiblingRowText(0), "ADD Father's Sibling");
    EXPECT_EQ(fatherSiblingRowText(1), "1 Father's Sibling Added");
    EXPECT_EQ(fatherSiblingRowText(3), "3 Father's Sibling Added");
}

} // namespace
