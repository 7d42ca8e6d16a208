/*
 * Checks that a FamilyRecord built only through its own operations (adding sibling cells, toggling
 * married, adding child cells) lays out its rows in the order RecordLayout computes from the
 * sibling and child counts alone. Every record starts with the same six elder rows, then its
 * siblings, a married row, a spouse and children when married, and a closing button row. The
 * uncle-entry test grows an entry to its cousin limit and checks its length against the layout's
 * constants.
 */
#include "core/FamilyRecord.h"
#include "core/RecordLayout.h"

#include <gtest/gtest.h>

namespace {

using Row = RecordLayout::Row;

// A new record already holds one sibling, so only siblings - 1 are added; toggling married brings
// one child row, so only children - 1 more are added. For (2, 3) that means one sibling added,
// married toggled and two children added.
FamilyRecord recordWith(int siblings, int children)
{
    FamilyRecord record;
    for (int k = 1; k < siblings; ++k)
        record.addSiblingCell();
    if (children > 0) {
        record.toggleMarried();
        for (int k = 1; k < children; ++k)
            record.addChildCell();
    }
    return record;
}

struct LayoutCase {
    const char* name;
    int siblings;
    int children;
    std::vector<Row> rows;
};

class RecordRows : public ::testing::TestWithParam<LayoutCase> { };

TEST_P(RecordRows, EveryRowOfARecordBuiltByTheFormsOperationsIsNamed)
{
    const LayoutCase& c = GetParam();
    const FamilyRecord record = recordWith(c.siblings, c.children);
    ASSERT_TRUE(record.invariantsHold()) << c.name;
    // kinvoraVal holds one entry per row, so its size must equal the expected row count.
    ASSERT_EQ(record.kinvoraVal.size(), qsizetype(c.rows.size())) << c.name;
    // Computed from counts alone. For 2 siblings and 3 children that is 6 elders + 2 siblings +
    // married + spouse + 3 children + button = 14 rows.
    EXPECT_EQ(RecordLayout::rowCount(c.siblings, c.children), qint64(c.rows.size())) << c.name;
    for (qint64 row = 0; row < qint64(c.rows.size()); ++row)
        EXPECT_EQ(record.rowAt(row), c.rows[size_t(row)]) << c.name << ", row " << row;
}

// The six rows at the top of every record, before the siblings.
const std::vector<Row> elders { Row::Self, Row::Father, Row::FatherSiblings, Row::Mother, Row::GrandFather,
    Row::GrandMother };

std::vector<Row> rows(std::initializer_list<Row> tail)
{
    std::vector<Row> all = elders;
    all.insert(all.end(), tail);
    return all;
}

INSTANTIATE_TEST_SUITE_P(Cases, RecordRows,
    ::testing::Values(LayoutCase { "a new record", 1, 0, rows({ Row::Sibling, Row::Married, Row::Button }) },
        LayoutCase { "three brothers and sisters, not married", 3, 0,
            rows({ Row::Sibling, Row::Sibling, Row::Sibling, Row::Married, Row::Button }) },
        LayoutCase { "married with one child", 1, 1,
            rows({ Row::Sibling, Row::Married, Row::Spouse, Row::Child, Row::Button }) },
        LayoutCase { "two brothers and sisters, married with three children", 2, 3,
            rows({ Row::Sibling, Row::Sibling, Row::Married, Row::Spouse, Row::Child, Row::Child, Row::Child,
                Row::Button }) }),
    [](const auto& info) {
        // gtest accepts only letters, digits and underscores in test names, so every other
        // character of the row name becomes '_'.
        std::string name = info.param.name;
        for (char& ch : name)
            ch = std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
        return name;
    });

TEST(RecordLayout, NamedRowsAreWhereTheRecordPutsThem)
{
    // With 4 siblings and 2 children, rows 0 to 5 are the elders, 6 to 9 the siblings, 10 married,
    // 11 spouse, 12 and 13 the children, and 14 the button.
    const FamilyRecord record = recordWith(4, 2);
    EXPECT_EQ(record.marriedRow(), RecordLayout::marriedRow(4));
    EXPECT_EQ(record.rowAt(RecordLayout::lastSiblingRow(4)), Row::Sibling);
    EXPECT_EQ(record.rowAt(RecordLayout::spouseRow(4)), Row::Spouse);
    EXPECT_EQ(record.rowAt(RecordLayout::lastChildRow(4, 2)), Row::Child);
    // The row after the last child must be the button, with nothing between.
    EXPECT_EQ(record.rowAt(RecordLayout::lastChildRow(4, 2) + 1), Row::Button);
}

TEST(RecordLayout, AnUncleEntryHoldsAtMostTheCousinLimit)
{
    // A new entry is unmarried; toggling it to married adds the first cousin row. That is why the
    // loop's count plus one equals the cousin limit.
    QStringList entry = UncleEntry::make();
    EXPECT_EQ(entry.size(), RecordLayout::unmarriedUncleLength);
    UncleEntry::toggleMarried(entry);
    int added = 0;
    // addCousin returns false once the limit is reached, which ends the loop.
    while (UncleEntry::addCousin(entry))
        ++added;
    EXPECT_EQ(added + 1, RecordLayout::maxCousins);
    EXPECT_EQ(entry.size(), RecordLayout::maxUncleLength);
    EXPECT_TRUE(UncleEntry::isWellFormed(entry));
}

} // namespace
