/*
 * Checks where buildChart puts the father's brothers and sisters, their spouses and their
 * children. They are keyed "uncle/j/k", where j is the sibling's entry and k the field in it: 0 is
 * the sibling, 2 the spouse and 3 onward the children. Siblings stand left of the father or right
 * of the mother, and each side used pushes the user's generation 200 further down. Families come
 * from withFather or withParents; some tests run TreeFrameBuild directly to read its model after
 * build(). Two tests hand-build ChartInput records that the fixtures do not make.
 */
#include "chart/ChartBuilder.h"
#include "chart/TreeFrameBuild.h"
#include "support/CaseName.h"
#include "support/ChartSceneProbes.h"
#include "support/FamilyFixtures.h"

#include <gtest/gtest.h>

using probe::boxOf;
using probe::hasConnector;

namespace {

// All scenes in this file come from the fixture's chartInput(), as in the core layout tests.
ChartScene sceneOf(const FamilyFixture& family)
{
    return buildChart(family.chartInput());
}

// A father is always given, because no father's sibling is drawn without a parent box, as the last
// test shows.
FamilyFixture withFather(QList<UncleFixture> uncles)
{
    FamilyFixture family;
    family.father = "Vikram";
    family.uncles = std::move(uncles);
    return family;
}

// Adds the mother on top of withFather. Right-hand siblings then start from her box instead of the
// father's.
FamilyFixture withParents(QList<UncleFixture> uncles)
{
    FamilyFixture family = withFather(std::move(uncles));
    family.mother = "Meera";
    return family;
}

TEST(FatherSiblingLayout, oneUnmarriedSiblingStandsLeftOfTheFatherUnderOneBar)
{
    const ChartScene scene = sceneOf(withFather({ unmarriedUncle("Suresh") }));
    const SceneView* box = probe::showing(scene, ViewKind::Box, "uncle/0/0");
    ASSERT_NE(box, nullptr);
    // The first sibling's own box has tag 102 and its button tag 152.
    EXPECT_EQ(box->tag, 102);
    EXPECT_EQ(box->center, QPointF(12, 644));
    EXPECT_EQ(probe::showing(scene, ViewKind::Button, "uncle/0/0")->tag, 152);
    EXPECT_EQ(probe::showing(scene, ViewKind::Label, "uncle/0/0")->text, "Suresh");
    EXPECT_EQ(boxOf(scene, "record/0"), QPointF(312, 1044)) << "the user's generation moves 200 down";
    // The father's drop is now 300 long, from 644 to 944. The sibling's up-line has height -80,
    // running from 644 up to the bar at y 564, which joins it to the father's 80-long up-line at
    // 212.
    EXPECT_EQ(scene.connectors,
        std::vector<QRectF>({ QRectF(212, 644, 100, 3), QRectF(312, 644, 3, 300), QRectF(12, 644, 3, -80),
            QRectF(212, 564, 3, 80), QRectF(12, 564, 200, 3), QRectF(312, 944, 3, 100) }));
}

TEST(FatherSiblingLayout, oneMarriedSiblingWithAChildHasACoupleLineADropLineAndTheCousinBelow)
{
    const ChartScene scene = sceneOf(withFather({ marriedUncle("Anil", "Anita", { "Ravi" }) }));
    // The spouse stands 200 left of the sibling at -188. The drop from the middle of their couple
    // line at -88 leads 100 down to the cousin's row.
    EXPECT_EQ(boxOf(scene, "uncle/0/0"), QPointF(12, 644));
    EXPECT_EQ(boxOf(scene, "uncle/0/2"), QPointF(-188, 644));
    EXPECT_EQ(probe::showing(scene, ViewKind::Box, "uncle/0/2")->tag, 103);
    const SceneView* cousin = probe::showing(scene, ViewKind::Box, "uncle/0/3");
    ASSERT_NE(cousin, nullptr);
    // The first cousin's box tag is 501 and its button tag 2000. Its caption follows the usual
    // rule: 844 + 60 = 904.
    EXPECT_EQ(cousin->tag, 501);
    EXPECT_EQ(cousin->center, QPointF(-88, 844));
    EXPECT_EQ(probe::showing(scene, ViewKind::Button, "uncle/0/3")->tag, 2000);
    EXPECT_EQ(probe::showing(scene, ViewKind::Label, "uncle/0/3")->center, QPointF(-88, 904));
    // Like the sibling's up-line, the cousin's up-line has a negative height: it runs from 844 up
    // 100 to 744, where the couple line's drop ends.
    EXPECT_EQ(scene.connectors,
        std::vector<QRectF>({ QRectF(212, 644, 100, 3), QRectF(312, 644, 3, 300), QRectF(-188, 644, 200, 3),
            QRectF(-88, 644, 3, 100), QRectF(12, 644, 3, -80), QRectF(212, 564, 3, 80),
            QRectF(12, 564, 200, 3), QRectF(-88, 844, 3, -100), QRectF(312, 944, 3, 100) }));
}

TEST(FatherSiblingLayout, twoMarriedSiblingsMakeOneCoupleOnEachSideAndMoveTheUser400Down)
{
    const ChartScene scene = sceneOf(
        withParents({ marriedUncle("Anil", "Anita", { "" }), marriedUncle("Gita", "Ram", { "" }) }));
    // The first married sibling takes the left side, with the spouse further left. The second
    // takes the right side, 200 right of the mother at 412, with the spouse further right at 812.
    EXPECT_EQ(boxOf(scene, "uncle/0/0"), QPointF(12, 644));
    EXPECT_EQ(boxOf(scene, "uncle/0/2"), QPointF(-188, 644));
    EXPECT_EQ(boxOf(scene, "uncle/1/0"), QPointF(612, 644));
    EXPECT_EQ(boxOf(scene, "uncle/1/2"), QPointF(812, 644));
    EXPECT_EQ(probe::showing(scene, ViewKind::Box, "uncle/1/0")->tag, 203);
    EXPECT_EQ(probe::showing(scene, ViewKind::Box, "uncle/1/2")->tag, 204);
    // With both sides used, the user drops two rows: 844 + 2 × 200 = 1244.
    EXPECT_EQ(boxOf(scene, "record/0"), QPointF(312, 1244));
    EXPECT_TRUE(hasConnector(scene, QRectF(-188, 644, 200, 3)));
    EXPECT_TRUE(hasConnector(scene, QRectF(612, 644, 200, 3)));
    EXPECT_FALSE(hasConnector(scene, QRectF(-88, 644, 3, 100))) << "no drop line without cousins";
    // The bar at y 564 spans from the left sibling at 12 to the right one at 612.
    EXPECT_TRUE(hasConnector(scene, QRectF(12, 564, 600, 3)));
}

TEST(FatherSiblingLayout, withThreeSiblingsTheBarRunsFromTheSecondToTheThird)
{
    // TreeFrameBuild is used directly so its model can be read after build().
    TreeFrameBuild build(
        withParents({ unmarriedUncle("A"), unmarriedUncle("B"), unmarriedUncle("C") }).chartInput());
    const ChartScene scene = build.build();
    // The second sibling also goes left, to -188; only the third goes right of the mother, to 612.
    EXPECT_EQ(boxOf(scene, "uncle/0/0"), QPointF(12, 644));
    EXPECT_EQ(boxOf(scene, "uncle/1/0"), QPointF(-188, 644));
    EXPECT_EQ(boxOf(scene, "uncle/2/0"), QPointF(612, 644));
    // The span from -188 to 612 is 800 wide, and the model's recorded bar ends match it.
    EXPECT_TRUE(hasConnector(scene, QRectF(-188, 564, 800, 3)));
    EXPECT_EQ(build.model().connectionStartCor, QPointF(-188, 564));
    EXPECT_EQ(build.model().connectionEndCor, QPointF(612, 564));
    EXPECT_EQ(build.model().TUnmaried, 3);
    EXPECT_EQ(build.model().kinvoraTreeLevel2, QList<qint64>({ 2, 3, 102, 103, 203 }));
}

TEST(FatherSiblingLayout, withOneParentTheRightSideGrowsFromTheFather)
{
    // With only a father, the right side starts 200 right of him. The third sibling lands at 412,
    // not at 612 as it does beside a mother.
    TreeFrameBuild build(withFather(
        { marriedUncle("A", "a", {}), marriedUncle("B", "b", { "b1", "b2", "b3" }), unmarriedUncle("C") })
                             .chartInput());
    const ChartScene scene = build.build();
    EXPECT_EQ(build.model().kinvoraTreeLevel2, QList<qint64>({ 2, 102, 103, 104, 105, 202 }));
    EXPECT_EQ(boxOf(scene, "uncle/2/0"), QPointF(412, 644));
    EXPECT_EQ(build.model().TMarried, 2);
    // The bar runs at y 564 from -388 to 412, 800 wide.
    EXPECT_EQ(build.model().connectionStartCor, QPointF(-388, 564));
    EXPECT_EQ(build.model().connectionEndCor, QPointF(412, 564));
}

// One row of the drop-line table. mother selects withParents over withFather, and userY is where
// the user's box must end up.
struct DropLineCase {
    const char* name;
    bool mother;
    QList<UncleFixture> uncles;
    double userY;
    friend void PrintTo(const DropLineCase& row, std::ostream* os) { *os << row.name; }
};

class ParentsDropLine : public testing::TestWithParam<DropLineCase> { };

TEST_P(ParentsDropLine, reachesTheUsersUpLineHoweverFarTheGenerationMoved)
{
    const DropLineCase& row = GetParam();
    FamilyFixture family = row.mother ? withParents(row.uncles) : withFather(row.uncles);
    const ChartScene scene = sceneOf(family);
    EXPECT_EQ(boxOf(scene, "record/0"), QPointF(312, row.userY));
    // The parents' drop runs from their row at 644 to 100 above the user, where the user's
    // 100-long up-line starts. For userY 1044 its height is 1044 - 100 - 644 = 300.
    EXPECT_TRUE(hasConnector(scene, QRectF(312, 644, 3, row.userY - 100 - 644)));
    EXPECT_TRUE(hasConnector(scene, QRectF(312, row.userY - 100, 3, 100)));
}

// Without father's siblings the user stays at 844. One side used moves the row to 1044 and both
// sides to 1244, whatever the marriages or the number of siblings per side.
INSTANTIATE_TEST_SUITE_P(FatherSiblingLayout, ParentsDropLine,
    testing::Values(DropLineCase { "without father's siblings the line is 100 long", true, {}, 844 },
        DropLineCase { "one side used makes it 300 long", true, { unmarriedUncle("A") }, 1044 },
        DropLineCase { "one side used with a lone father makes it 300 long", false,
            { marriedUncle("A", "a", { "a1" }) }, 1044 },
        DropLineCase {
            "both sides used make it 500 long", true, { unmarriedUncle("A"), unmarriedUncle("B") }, 1244 },
        DropLineCase { "four siblings on both sides of a lone father make it 500 long", false,
            { unmarriedUncle("A"), unmarriedUncle("B"), unmarriedUncle("C"), unmarriedUncle("D") }, 1244 }),
    RowName());

TEST(FatherSiblingLayout, aGroupOfCousinsIsJoinedByABarEvenWhenItGrowsLeft)
{
    const ChartScene scene = sceneOf(withFather({ marriedUncle("A", "a", { "a1", "a2" }) }));
    EXPECT_EQ(boxOf(scene, "uncle/0/3"), QPointF(12, 844));
    EXPECT_EQ(boxOf(scene, "uncle/0/4"), QPointF(-188, 844));
    // The left-hand sibling's two cousins grow leftward from 12 to -188. Their bar starts at 12
    // with width -200.
    EXPECT_TRUE(hasConnector(scene, QRectF(12, 744, -200, 3)));
}

// persons and xs are parallel lists: each person's box must stand at (xs[i], 844).
struct InnerCousinCase {
    const char* name;
    bool mother;
    QList<UncleFixture> uncles;
    QStringList persons;
    QList<double> xs;
    friend void PrintTo(const InnerCousinCase& row, std::ostream* os) { *os << row.name; }
};

class InnerCousins : public testing::TestWithParam<InnerCousinCase> { };

TEST_P(InnerCousins, standOnTheRowBelowTheParentsAsTheTableSays)
{
    const InnerCousinCase& row = GetParam();
    const ChartScene scene = sceneOf(row.mother ? withParents(row.uncles) : withFather(row.uncles));
    // xs is indexed with the persons' index, so each row must give both lists the same length.
    for (qsizetype i = 0; i < row.persons.size(); ++i)
        EXPECT_EQ(boxOf(scene, row.persons[i]), QPointF(row.xs[i], 844)) << row.persons[i].toStdString();
}

// Worked numbers: three left-hand cousins start at 212 + 30 = 242 and step 180 to 62 and -118;
// four step 120 over the same span. One right-hand cousin stands at 412 + 300 = 712. With both
// parents, three right-hand cousins start at 412 + 30 = 442; with a lone father they start at 212
// + 160 = 372.
INSTANTIATE_TEST_SUITE_P(FatherSiblingLayout, InnerCousins,
    testing::Values(InnerCousinCase { "three on the left start 30 right of the father and step 180", false,
                        { marriedUncle("A", "a", { "a1", "a2", "a3" }) },
                        { "uncle/0/3", "uncle/0/4", "uncle/0/5" }, { 242, 62, -118 } },
        InnerCousinCase { "four on the left step 120", false,
            { marriedUncle("A", "a", { "a1", "a2", "a3", "a4" }) },
            { "uncle/0/3", "uncle/0/4", "uncle/0/5", "uncle/0/6" }, { 242, 122, 2, -118 } },
        InnerCousinCase { "one on the right stands 300 right of the mother", true,
            { unmarriedUncle("A"), marriedUncle("B", "b", { "b1" }) }, { "uncle/1/3" }, { 712 } },
        InnerCousinCase { "two on the right stand 200 apart", true,
            { unmarriedUncle("A"), marriedUncle("B", "b", { "b1", "b2" }) }, { "uncle/1/3", "uncle/1/4" },
            { 612, 812 } },
        InnerCousinCase { "three on the right with two parents start 30 right of the mother and step 160",
            true, { unmarriedUncle("A"), marriedUncle("B", "b", { "b1", "b2", "b3" }) },
            { "uncle/1/3", "uncle/1/4", "uncle/1/5" }, { 442, 602, 762 } },
        InnerCousinCase { "three on the right with one parent start 160 right of the father and step 110",
            false, { unmarriedUncle("A"), marriedUncle("B", "b", { "b1", "b2", "b3" }) },
            { "uncle/1/3", "uncle/1/4", "uncle/1/5" }, { 372, 482, 592 } }),
    RowName());

TEST(FatherSiblingLayout, theFourthsCousinsMoveOutSoTheyDoNotOverlapTheThirds)
{
    // The third sibling's fourth and last cousin must stand at 922.
    const ChartScene scene = sceneOf(withParents({ unmarriedUncle("A"), unmarriedUncle("B"),
        marriedUncle("C", "c", { "c1", "c2", "c3", "c4" }), marriedUncle("D", "d", { "d1", "d2" }) }));
    EXPECT_EQ(boxOf(scene, "uncle/2/6"), QPointF(922, 844));
    // Placed from the fourth's own box at 1012 they would stand 90 from the third's last.
    EXPECT_EQ(boxOf(scene, "uncle/3/3"), QPointF(1032, 844));
    // The fourth sibling's cousins start 110 right of 922, at 1032, and keep their 200 spacing, so
    // the next is at 1232.
    EXPECT_EQ(boxOf(scene, "uncle/3/4"), QPointF(1232, 844));
    // Two button tags are checked per moved cousin: those ending in 4 belong at 1032 and those
    // ending in 5 at 1232. Each must follow its box.
    for (const char* tagged : { "3004", "3504", "3005", "3505" }) {
        const SceneView* button = scene.find(ViewKind::Button, QByteArray(tagged).toLongLong());
        ASSERT_NE(button, nullptr) << tagged;
        EXPECT_EQ(button->center.x(), QByteArray(tagged).endsWith('4') ? 1032 : 1232) << tagged;
    }
    // No caption on the cousins' caption row (844 + 60 = 904) may remain at the unmoved x 1012.
    for (const SceneView* label : probe::viewsOf(scene, ViewKind::Label)) {
        if (label->center.y() == 904) {
            EXPECT_NE(label->center.x(), 1012) << "a caption stayed behind";
        }
    }
    EXPECT_EQ(probe::countConnectors(scene, QRectF(1032, 844, 3, -100)), 2);
    EXPECT_EQ(probe::countConnectors(scene, QRectF(1232, 844, 3, -100)), 2);
    // The bar joins the moved cousins, and no up-line remains at 1012.
    EXPECT_TRUE(hasConnector(scene, QRectF(1032, 744, 200, 3)));
    EXPECT_FALSE(hasConnector(scene, QRectF(1012, 844, 3, -100)));
}

TEST(FatherSiblingLayout, evenARecordTheFormsRefuseDrawsNoOverlappingCousinsOnTheLeft)
{
    // A first uncle with cousins but no spouse: one box, so the second's first cousin
    // would land 20 right of the first's last.
    ChartInput input = withParents({}).chartInput();
    // Raw rows: A has children but an empty spouse field, and B is married to b. The short row
    // {"C", ""} is appended after them.
    input.fatherSibling = { { "A", "", "", "a1", "a2", "a3" }, { "B", "", "b", "b1", "b2", "b3" } };
    input.fatherSibling.append(QStringList({ "C", "" }));
    const ChartScene scene = buildChart(input);
    // A's last cousin stands at -118. B's cousins continue 110 apart further left, at -228, -338
    // and -448, so none overlaps A's.
    EXPECT_EQ(boxOf(scene, "uncle/0/5"), QPointF(-118, 844));
    EXPECT_EQ(boxOf(scene, "uncle/1/3"), QPointF(-228, 844));
    EXPECT_EQ(boxOf(scene, "uncle/1/4"), QPointF(-338, 844));
    EXPECT_EQ(boxOf(scene, "uncle/1/5"), QPointF(-448, 844));
}

TEST(FatherSiblingLayout, withoutAParentBoxNoFathersSiblingIsDrawn)
{
    // The empty fixture has no parent, so even a full sibling row must leave no view keyed
    // "uncle/".
    ChartInput input = FamilyFixture {}.chartInput();
    input.fatherSibling = { { "A", "", "a", "a1" } };
    const ChartScene scene = buildChart(input);
    for (const SceneView& view : scene.views)
        EXPECT_FALSE(view.person.startsWith("uncle/")) << view.person.toStdString();
}

} // namespace
