/*
 * Checks FamilyRecord's row layout and editing operations. The name rows in kinvoraVal come first,
 * with siblings from row 6; the married and button rows are placed from the sibling and child
 * counts. The tests cover which rows take names or may be removed, what the married toggle
 * discards and restores, and UncleEntry's married and cousin limits. A randomised test applies
 * long mixed sequences of these operations and requires invariantsHold after every step.
 */
#include "core/FamilyRecord.h"

#include <gtest/gtest.h>

#include <QRandomGenerator>

namespace {

TEST(FamilyRecord, FreshRecordIsNineEmptyRowsOneSiblingNotMarried)
{
    const FamilyRecord record;
    // Rows 0–5, one sibling at 6, the married row at 7 and the button row at 8 make the nine rows.
    EXPECT_EQ(record.kinvoraVal, QStringList(9, QString()));
    EXPECT_EQ(record.sibling, 1);
    EXPECT_EQ(record.child, 0);
    EXPECT_EQ(record.marriedRow(), 7);
    EXPECT_EQ(record.buttonRow(), 8);
    EXPECT_TRUE(record.invariantsHold());
}

TEST(FamilyRecord, AddedSiblingsGoBeforeTheMarriedRowAndRemovingKeepsTheSpouseInPlace)
{
    FamilyRecord record;
    record.toggleMarried();
    // Marrying adds a spouse and one child row; with one sibling these are rows 8 and 9.
    record.setName(record.spouseRow(), "Nikhil");
    record.setName(record.firstChildRow(), "Ira");
    record.setName(6, "Kiran");
    record.addSiblingCell();
    record.setName(7, "Dev");
    record.addSiblingCell();
    record.setName(8, "Anu");

    EXPECT_EQ(record.sibling, 3);
    EXPECT_EQ(record.kinvoraVal.mid(6, 3), QStringList({ "Kiran", "Dev", "Anu" }));
    EXPECT_EQ(record.kinvoraVal[record.spouseRow()], "Nikhil");

    // Removing a sibling pulls every later row up by one, so the spouse moves from 10 to 9 with
    // the name intact.
    ASSERT_TRUE(record.removeCell(7)); // the first added brother
    EXPECT_EQ(record.sibling, 2);
    EXPECT_EQ(record.kinvoraVal.mid(6, 2), QStringList({ "Kiran", "Anu" }));
    EXPECT_EQ(record.spouseRow(), 9);
    EXPECT_EQ(record.kinvoraVal[9], "Nikhil");
    EXPECT_EQ(record.kinvoraVal[10], "Ira");
    EXPECT_TRUE(record.invariantsHold());
}

TEST(FamilyRecord, MarriedOffDiscardsSpouseAndChildrenAndOnAgainStartsEmpty)
{
    FamilyRecord record;
    record.toggleMarried();
    record.addChildCell();
    record.addChildCell();
    record.addChildCell();
    EXPECT_EQ(record.child, 4);
    // Size is 6 fixed rows + siblings + married row + spouse + children + button row, which is
    // sibling + 9 + children; one sibling and four children give 14.
    EXPECT_EQ(record.kinvoraVal.size(), record.sibling + 9 + 4);
    for (qint64 row = record.spouseRow(); row < record.buttonRow(); ++row)
        record.setName(row, QStringLiteral("Person %1").arg(row));

    record.toggleMarried();
    EXPECT_EQ(record.child, 0);
    // Unmarried drops the spouse and children, leaving sibling + 8 rows.
    EXPECT_EQ(record.kinvoraVal.size(), record.sibling + 8);
    EXPECT_TRUE(record.invariantsHold());

    // Marrying again starts with one empty child row and an empty spouse; the old names are not
    // restored.
    record.toggleMarried();
    EXPECT_EQ(record.child, 1);
    EXPECT_TRUE(record.kinvoraVal[record.spouseRow()].isEmpty());
    EXPECT_TRUE(record.kinvoraVal[record.firstChildRow()].isEmpty());
}

TEST(FamilyRecord, OnlyLaterSiblingAndChildRowsAreRemovable)
{
    FamilyRecord record;
    record.addSiblingCell(); // S = 2: row 7 removable
    record.toggleMarried(); // spouse 9, child 10
    record.addChildCell(); // child 11 removable
    const FamilyRecord before = record;
    // With two siblings and two children, the layout is married row 8, spouse 9, children 10–11
    // and button 12; the first sibling, the first child, every fixed row and out-of-range rows are
    // refused.
    for (qint64 row : { -1, 0, 1, 2, 5, 6, 8, 9, 10, 12, 13, 1000 }) {
        FamilyRecord copy = before;
        EXPECT_FALSE(copy.removeCell(row)) << "row " << row;
        // A refused removal must leave the record exactly as it was.
        EXPECT_EQ(copy, before) << "row " << row;
    }
    EXPECT_TRUE(record.isRemovableRow(7));
    EXPECT_TRUE(record.isRemovableRow(11));
    ASSERT_TRUE(record.removeCell(11));
    EXPECT_EQ(record.child, 1);
}

TEST(FamilyRecord, NamesGoOnlyIntoNameRows)
{
    FamilyRecord record;
    // Row 2, the married row, the button row and out-of-range rows all refuse names; name rows
    // accept any length, here 10000 characters.
    EXPECT_FALSE(record.setName(2, "x"));
    EXPECT_FALSE(record.setName(7, "x")); // married row
    EXPECT_FALSE(record.setName(8, "x")); // button row
    EXPECT_FALSE(record.setName(99, "x"));
    EXPECT_TRUE(record.setName(0, QString(10000, QChar(u'ß'))));
    EXPECT_EQ(record.kinvoraVal[0].size(), 10000);
    EXPECT_TRUE(record.invariantsHold());
}

TEST(UncleEntry, MarriedToggleAndCousinLimits)
{
    // An unmarried entry is the name plus one row; marrying adds rows up to four, with the first
    // cousin at 3, and a fourth cousin brings the size to seven.
    QStringList entry = UncleEntry::make();
    entry[0] = "Suresh";
    EXPECT_FALSE(UncleEntry::addCousin(entry)) << "no cousins without the married rows";
    UncleEntry::toggleMarried(entry);
    EXPECT_EQ(entry, QStringList({ "Suresh", "", "", "" }));
    EXPECT_TRUE(UncleEntry::addCousin(entry));
    EXPECT_TRUE(UncleEntry::addCousin(entry));
    EXPECT_TRUE(UncleEntry::addCousin(entry));
    EXPECT_EQ(entry.size(), 7);
    EXPECT_FALSE(UncleEntry::addCousin(entry)) << "a fifth cousin is refused";
    EXPECT_FALSE(UncleEntry::removeCousin(entry, 3)) << "the first cousin row stays";
    EXPECT_TRUE(UncleEntry::removeCousin(entry, 6));
    // Unmarrying drops the spouse and every cousin, keeping only the name.
    UncleEntry::toggleMarried(entry);
    EXPECT_EQ(entry, QStringList({ "Suresh", "" }));
}

// Any sequence of the form's operations keeps the record well formed.
TEST(FamilyRecord, RandomOperationSequencesKeepTheInvariants)
{
    // The fixed seed makes every run repeatable.
    QRandomGenerator random(20261213);
    for (int run = 0; run < 200; ++run) {
        FamilyRecord record;
        for (int step = 0; step < 60; ++step) {
            // bounded(size + 2) - 1 gives rows from -1 to size, so both just-out-of-range ends are
            // tried.
            const qint64 row = random.bounded(static_cast<int>(record.kinvoraVal.size()) + 2) - 1;
            switch (random.bounded(5)) {
            case 0:
                record.addSiblingCell();
                break;
            case 1:
                record.removeCell(row);
                break;
            case 2:
                record.toggleMarried();
                break;
            case 3:
                record.addChildCell();
                break;
            case 4:
                record.setName(row, QStringLiteral("n%1").arg(step));
                break;
            }
            ASSERT_TRUE(record.invariantsHold()) << "run " << run << " step " << step;
        }
    }
}

} // namespace
