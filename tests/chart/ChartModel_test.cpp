/*
 * Checks how ChartModel splits a chart input into levels, counts and tag lists, and how it
 * summarises the father's siblings. splitOf calls splitRecord and then summarizeFatherSiblings on
 * a bare model. builtModel runs the whole TreeFrameBuild, which also changes counts during layout.
 * Parameterised rows cover record splits and left/right placement of the father's siblings. Single
 * tests cover the level-2 box of a lone mother, tag registries, summaries and an over-long list of
 * father's siblings.
 */
#include "chart/ChartModel.h"
#include "chart/TreeFrameBuild.h"
#include "support/CaseName.h"
#include "support/FamilyFixtures.h"

#include <gtest/gtest.h>

namespace {

ChartModel splitOf(const FamilyFixture& family)
{
    const ChartInput input = family.chartInput();
    ChartModel model;
    model.kinvoraArr = input.kinvoraArr;
    model.fatherSibling = input.fatherSibling;
    model.sibling = input.sibling;
    model.child = input.child;
    // Only these two steps run here, so the summary fields can be checked without any layout.
    model.splitRecord();
    model.summarizeFatherSiblings();
    return model;
}

ChartModel builtModel(const FamilyFixture& family)
{
    TreeFrameBuild build(family.chartInput());
    build.build();
    return build.model();
}

QList<int> levelsOf(const ChartModel& model)
{
    QList<int> levels;
    for (const LevelEntry& entry : model.kinvoraLevel)
        levels.append(entry.level);
    return levels;
}

struct SplitCase {
    const char* name;
    FamilyFixture family;
    QList<int> levels; // by kinvoraLevel index (record position 2 has no entry)
    qint64 sibling;
    qint64 wife;
    QStringList kinvoraSibling;
    QStringList kinvoraChild;
    QList<qint64> level3Tags;
    friend void PrintTo(const SplitCase& row, std::ostream* os) { *os << row.name; }
};

class RecordSplit : public testing::TestWithParam<SplitCase> { };

TEST_P(RecordSplit, givesLevelsCountsAndTagLists)
{
    const SplitCase& row = GetParam();
    const ChartModel model = builtModel(row.family);
    EXPECT_EQ(levelsOf(model), row.levels);
    // kinvoraLevel has one entry fewer than the record, because record position 2 gets none.
    EXPECT_EQ(model.kinvoraLevel.size(), row.family.chartInput().kinvoraArr.size() - 1);
    EXPECT_EQ(model.sibling, row.sibling);
    EXPECT_EQ(model.wife, row.wife);
    EXPECT_EQ(model.kinvoraSibling, row.kinvoraSibling);
    EXPECT_EQ(model.kinvoraChild, row.kinvoraChild);
    EXPECT_EQ(model.kinvoraTreeLevel3, row.level3Tags);
    EXPECT_EQ(model.circularFwife, 1); // every record has empty fixed rows
}

FamilyFixture marriedWithBrotherAndTwoChildren()
{
    FamilyFixture family;
    family.siblings = { "Kiran" };
    family.married = true;
    family.spouse = "Nikhil";
    family.children = { "Ira", "Om" };
    return family;
}

FamilyFixture marriedWithFirstBrotherRowEmpty()
{
    FamilyFixture family;
    family.siblings = { "", "Dev" };
    family.married = true;
    family.spouse = "Nikhil";
    family.children = { "Ira" };
    return family;
}

FamilyFixture everyRowFilledButEmptySecondBrother()
{
    FamilyFixture family;
    family.father = "Vikram";
    family.mother = "Meera";
    family.grandFather = "Raghav";
    family.grandMother = "Lata";
    family.siblings = { "Kiran", "", "Dev" };
    return family;
}

INSTANTIATE_TEST_SUITE_P(ChartModel, RecordSplit,
    testing::Values(SplitCase { "an unmarried user with the one brother row left empty draws the user alone",
                        FamilyFixture {}, { 3, 0, 0, 0, 0, 0, 0, 0 }, 1, 0, { "Asha" }, {}, { 1 } },
        SplitCase { "a married user with a brother puts the spouse on level 3 and the children on level 4",
            marriedWithBrotherAndTwoChildren(), { 3, 0, 0, 0, 0, 3, 0, 3, 4, 4, 0 }, 3, 1,
            { "Asha", "Kiran", "Nikhil" }, { "Ira", "Om" }, { 1, 6, 8 } },
        SplitCase { "an empty first brother row still leaves the spouse a spouse and the brother a brother",
            marriedWithFirstBrotherRowEmpty(), { 3, 0, 0, 0, 0, 0, 3, 0, 3, 4, 0 }, 3, 1,
            { "Asha", "Dev", "Nikhil" }, { "Ira" }, { 1, 7, 9 } },
        SplitCase { "an empty later brother row is not taken off the sibling count",
            everyRowFilledButEmptySecondBrother(), { 3, 2, 2, 1, 1, 3, 0, 3, 0, 0 }, 4, 0,
            { "Asha", "Kiran", "Dev" }, {}, { 1, 6, 8 } }),
    RowName());

TEST(ChartModel, onlyTheMotherAmongTheParentsIsTheOneLevel2Box)
{
    FamilyFixture family;
    family.mother = "Meera";
    const ChartModel model = builtModel(family);
    // Record position 3 holds the mother. Since position 2 has no kinvoraLevel entry, she is
    // kinvoraLevel index 2 and gets tag 3.
    EXPECT_EQ(model.level2, 1);
    EXPECT_EQ(model.kinvoraTreeLevel2, QList<qint64>({ 3 }));
}

TEST(ChartModel, registryTagsEveryDrawnPersonByLevelInRecordOrder)
{
    FamilyFixture family = everyRowFilledButEmptySecondBrother();
    family.married = true;
    family.spouse = "Nikhil";
    family.children = { "Ira", "", "Om" };
    const ChartModel model = builtModel(family);
    // The expected tags equal kinvoraLevel index plus one. Grandparents at record positions 4 and
    // 5 are indices 3 and 4, giving tags 4 and 5. The empty brother and empty child rows get no
    // tag.
    EXPECT_EQ(model.kinvoraTreeLevel1, QList<qint64>({ 4, 5 }));
    EXPECT_EQ(model.kinvoraTreeLevel2, QList<qint64>({ 2, 3 }));
    EXPECT_EQ(model.kinvoraTreeLevel3, QList<qint64>({ 1, 6, 8, 10 }));
    EXPECT_EQ(model.kinvoraTreeLevel4, QList<qint64>({ 11, 13 }));
    EXPECT_EQ(model.level1, 2);
    EXPECT_EQ(model.level2, 2);
    // During layout `child` becomes the number of level-4 boxes.
    EXPECT_EQ(model.child, 2);
}

TEST(ChartModel, summariesCountSpouseAndNamedCousinsOnly)
{
    FamilyFixture family;
    family.father = "Vikram";
    family.uncles = { marriedUncle("Anil", "Anita", { "Ravi", "", "Tara" }), marriedUncle("Suresh", "", {}),
        unmarriedUncle("Gopal") };
    const ChartModel model = splitOf(family);
    ASSERT_EQ(model.finalDictArray.size(), 3);
    // siblingVal keeps the raw entry, empty fields included: name, an empty field, spouse, then
    // cousins.
    EXPECT_EQ(model.finalDictArray[0].siblingVal, QStringList({ "Anil", "", "Anita", "Ravi", "", "Tara" }));
    EXPECT_EQ(model.finalDictArray[0].married, 1);
    // Only named cousins count: "Ravi", "" and "Tara" give 2.
    EXPECT_EQ(model.finalDictArray[0].child, 2);
    EXPECT_EQ(model.finalDictArray[1].married, 0) << "an empty spouse field is not a marriage";
    EXPECT_EQ(model.finalDictArray[2].married, 0);
    // Lists each non-empty name and spouse across all entries, with its person path. Suresh's
    // empty spouse is left out, giving 4 names for fatherSib.
    EXPECT_EQ(model.FatherlevelSibling, QStringList({ "Anil", "Anita", "Suresh", "Gopal" }));
    EXPECT_EQ(
        model.FatherlevelSiblingPerson, QStringList({ "uncle/0/0", "uncle/0/2", "uncle/1/0", "uncle/2/0" }));
    EXPECT_EQ(model.fatherSib, 4);
    EXPECT_EQ(model.fathersibTotalMarried, 1);
    EXPECT_EQ(model.Fatherleftchild, QStringList({ "Ravi", "Tara" }));
    EXPECT_EQ(model.FatherleftchildPerson, QStringList({ "uncle/0/3", "uncle/0/5" }));
    EXPECT_TRUE(model.FatherRightChild.isEmpty());
    EXPECT_EQ(model.fatherSibMarried, 0);
    EXPECT_EQ(model.fatherSibchild, 0);
    // dictFatherSib holds the values of the last entry, Gopal's.
    EXPECT_EQ(model.dictFatherSib.siblingVal, QStringList({ "Gopal", "" }));
}

struct SidesCase {
    const char* name;
    QList<UncleFixture> uncles;
    qint64 fatherleft;
    qint64 fatherright;
    qint64 leftChildren;
    qint64 rightChildren;
    QStringList left;
    QStringList right;
    friend void PrintTo(const SidesCase& row, std::ostream* os) { *os << row.name; }
};

class FatherSiblingSides : public testing::TestWithParam<SidesCase> { };

TEST_P(FatherSiblingSides, splitBoxesAndCousinsBetweenTheSides)
{
    const SidesCase& row = GetParam();
    FamilyFixture family;
    family.father = "Vikram";
    family.mother = "Meera";
    family.uncles = row.uncles;
    const ChartModel model = builtModel(family);
    EXPECT_EQ(model.fatherleft, row.fatherleft);
    EXPECT_EQ(model.fatherright, row.fatherright);
    EXPECT_EQ(model.fatherSibLeftChild, row.leftChildren);
    EXPECT_EQ(model.fatherSibRightChild, row.rightChildren);
    EXPECT_EQ(model.Fatherleftchild, row.left);
    EXPECT_EQ(model.FatherRightChild, row.right);
}

INSTANTIATE_TEST_SUITE_P(ChartModel, FatherSiblingSides,
    testing::Values(SidesCase { "no father's siblings use neither side", {}, 0, 0, 0, 0, {}, {} },
        SidesCase { "one married father's sibling stands left with the spouse",
            { marriedUncle("A", "a", { "a1", "a2" }) }, 2, 0, 2, 0, { "a1", "a2" }, {} },
        SidesCase { "of two the second stands right",
            { unmarriedUncle("A"), marriedUncle("B", "b", { "b1" }) }, 1, 2, 0, 1, {}, { "b1" } },
        SidesCase { "of three the first two stand left, the first married",
            { marriedUncle("A", "a", { "a1" }), unmarriedUncle("B"), marriedUncle("C", "c", { "c1", "c2" }) },
            3, 2, 1, 2, { "a1" }, { "c1", "c2" } },
        SidesCase { "of four two stand on each side",
            { marriedUncle("A", "a", { "a1" }), marriedUncle("B", "b", { "b1", "b2" }), unmarriedUncle("C"),
                marriedUncle("D", "d", { "d1", "", "d3" }) },
            4, 3, 3, 2, { "a1", "b1", "b2" }, { "d1", "d3" } }),
    RowName());

TEST(ChartModel, aListLongerThanTheFormsAllowDrawsOnlyTheFirstFour)
{
    FamilyFixture family;
    family.father = "Vikram";
    for (int j = 0; j < 6; ++j)
        family.uncles.append(
            marriedUncle(QStringLiteral("U%1").arg(j), "s", { QStringLiteral("c%1").arg(j) }));
    const ChartModel model = builtModel(family);
    // Six married entries are cut to the first four. Cousins c0 and c1 go left and c2 and c3
    // right, with each side counting two siblings plus two spouses.
    EXPECT_EQ(model.finalDictArray.size(), 4);
    EXPECT_EQ(model.Fatherleftchild, QStringList({ "c0", "c1" }));
    EXPECT_EQ(model.FatherRightChild, QStringList({ "c2", "c3" }));
    EXPECT_EQ(model.fatherleft, 4);
    EXPECT_EQ(model.fatherright, 4);
}

} // namespace
