/*
 * Tests where the branch builders put cousin boxes beneath the father's siblings. Some tests use a
 * hand-built level 2 in BuilderBench, where each builder call moves one cousin box. Others run
 * whole fixture families through buildChart and compare box x positions on the 844 row. A last
 * test checks that a cousin's decorative button, strip, caption, box and button stack in the right
 * order. It also checks that two up-connectors land on the same spot.
 */
#include "chart/BranchBuilders.h"
#include "chart/ChartBuilder.h"
#include "support/CaseName.h"
#include "support/ChartSceneProbes.h"
#include "support/FamilyFixtures.h"

#include <gtest/gtest.h>

using probe::boxOf;

namespace {

// A hand-made level 2 for the builders alone: boxes at given centres, summaries as given.
struct BuilderBench {
    // Declared before builders, which is constructed from it, so the state exists when the
    // builders take it.
    ChartBuildState state;
    BranchBuilders builders { state };

    void addLevel2Box(QPointF center)
    {
        // Only the centre matters to the builders here; tag and name are left empty.
        SceneView box = ChartBuildState::personBox(0, QString());
        box.center = center;
        state.level2Boxes.push_back(state.canvas.addView(box));
    }
    ViewId addCousin(bool left, qint64 i)
    {
        // Left cousins get tags from 501 and right cousins from 601, so index 0 on the left is
        // 501.
        const ViewId id = state.canvas.createView(ChartBuildState::personBox((left ? 501 : 601) + i, "c"));
        (left ? state.level3leftBoxes : state.level3rightBoxes).push_back(id);
        return id;
    }
    QPointF centerOf(ViewId id) { return state.canvas.view(id)->center; }
};

TEST(BranchBuilders, threeCousinsOfTheSecondStartRightOfItsBoxAndStep110Left)
{
    BuilderBench bench;
    // Two parents, so level2Boxes 0-1 are parents, box 2 (x 400) is the first sibling and box 3 (x
    // 300) the second.
    bench.state.model.level2 = 2;
    for (QPointF center : { QPointF(500, 400), QPointF(700, 400), QPointF(400, 400), QPointF(300, 400) })
        bench.addLevel2Box(center);
    // The second entry is married with three children. The first sibling is unmarried, so the
    // second sibling's box at x 300 is the reference. The first cousin lands 90 right of it at
    // 390, 200 below at y 600, and each next cousin 110 further left.
    bench.state.model.finalDictArray = { { {}, 0, 0 }, { {}, 1, 3 } };
    bench.state.model.fatherSibLeftChild = 3;
    QList<QPointF> centers;
    for (qint64 i = 0; i < 3; ++i) {
        const ViewId cousin = bench.addCousin(true, i);
        bench.builders.setSibling2ChildWithKinvoraView(cousin, i);
        centers.append(bench.centerOf(cousin));
    }
    EXPECT_EQ(centers, QList<QPointF>({ QPointF(390, 600), QPointF(280, 600), QPointF(170, 600) }));
}

TEST(BranchBuilders, withOneParentTheFirstOfThreeStillHangsUnderTheSecondSibling)
{
    BuilderBench bench;
    // With one parent the second sibling is box 2 at x -100. The first of three cousins sits 90
    // right of it at -10.
    bench.state.model.level2 = 1;
    // Father, the unmarried first sibling, the second sibling.
    for (QPointF center : { QPointF(300, 400), QPointF(100, 400), QPointF(-100, 400) })
        bench.addLevel2Box(center);
    bench.state.model.finalDictArray = { { {}, 0, 0 }, { {}, 1, 3 } };
    bench.state.model.fatherSibLeftChild = 3;
    const ViewId cousin = bench.addCousin(true, 0);
    bench.builders.setSibling2ChildWithKinvoraView(cousin, 0);
    EXPECT_EQ(bench.centerOf(cousin), QPointF(-10, 600));
}

TEST(BranchBuilders, onTheRightTheReferenceIsAlwaysTheSecondToLastLevel2Box)
{
    BuilderBench bench;
    bench.state.model.level2 = 2;
    // Parents, the unmarried third sibling, the unmarried fourth.
    for (QPointF center : { QPointF(0, 400), QPointF(200, 400), QPointF(400, 400), QPointF(600, 400) })
        bench.addLevel2Box(center);
    // Only the fourth entry has children, two of them. With four level-2 boxes the reference is
    // box 2 at x 400. The first cousin stands under it, and the second 200 to the right at 600.
    bench.state.model.finalDictArray = { { {}, 0, 0 }, { {}, 0, 0 }, { {}, 0, 0 }, { {}, 0, 2 } };
    bench.state.model.fatherSibRightChild = 2;
    const ViewId first = bench.addCousin(false, 0);
    bench.builders.setSibling4ChildWithKinvoraView(first, 0);
    const ViewId second = bench.addCousin(false, 1);
    bench.builders.setSibling4ChildWithKinvoraView(second, 1);
    EXPECT_EQ(bench.centerOf(first), QPointF(400, 600));
    EXPECT_EQ(bench.centerOf(second), QPointF(600, 600));
}

TEST(BranchBuilders, anIncompleteModelLeavesTheBoxWhereItIsAndStillDecoratesIt)
{
    BuilderBench bench;
    // The model claims two parents plus siblings, but only one level-2 box exists. Both builders
    // must then leave the cousin at the position it was created with, (150, 100).
    bench.state.model.level2 = 2;
    bench.addLevel2Box(QPointF(0, 400));
    bench.state.model.finalDictArray = { { {}, 0, 0 }, { {}, 0, 3 }, { {}, 0, 0 }, { {}, 0, 1 } };
    bench.state.model.fatherSibLeftChild = 3;
    const ViewId left = bench.addCousin(true, 0);
    const BranchDecoration decoration = bench.builders.setSibling2ChildWithKinvoraView(left, 0);
    EXPECT_EQ(bench.centerOf(left), QPointF(150, 100));
    EXPECT_NE(decoration.button, noView);
    const ViewId right = bench.addCousin(false, 5);
    bench.builders.setSibling4ChildWithKinvoraView(right, 5);
    EXPECT_EQ(bench.centerOf(right), QPointF(150, 100));
    // With no view to place, no decoration button is made either.
    EXPECT_EQ(bench.builders.setSibling2ChildWithKinvoraView(noView, 0).button, noView);

    // A bench whose model was never filled also leaves the box unmoved.
    BuilderBench empty;
    const ViewId lone = empty.addCousin(true, 0);
    empty.builders.setSibling2ChildWithKinvoraView(lone, 0);
    empty.builders.setSibling4ChildWithKinvoraView(lone, 0);
    EXPECT_EQ(empty.centerOf(lone), QPointF(150, 100));
}

struct BranchCase {
    const char* name;
    bool mother;
    QList<UncleFixture> uncles;
    QStringList persons;
    QList<double> xs;
    friend void PrintTo(const BranchCase& row, std::ostream* os) { *os << row.name; }
};

class BranchPlacement : public testing::TestWithParam<BranchCase> { };

TEST_P(BranchPlacement, placesTheOuterSiblingsCousins)
{
    const BranchCase& row = GetParam();
    FamilyFixture family;
    family.father = "Vikram";
    if (row.mother)
        family.mother = "Meera";
    family.uncles = row.uncles;
    const ChartScene scene = buildChart(family.chartInput());
    // persons and xs pair up by index; every cousin row sits at y 844.
    for (qsizetype i = 0; i < row.persons.size(); ++i)
        EXPECT_EQ(boxOf(scene, row.persons[i]), QPointF(row.xs[i], 844)) << row.persons[i].toStdString();
}

INSTANTIATE_TEST_SUITE_P(BranchBuilders, BranchPlacement,
    testing::Values(
        BranchCase { "a second sibling with one child has it 100 left of its box whatever the index", false,
            { marriedUncle("A", "a", { "a1", "a2" }), marriedUncle("B", "b", { "b1" }), unmarriedUncle("C") },
            { "uncle/0/4", "uncle/1/3" }, { -188, -488 } },
        BranchCase { "two children on the left stand under the box and 200 left of it", true,
            { unmarriedUncle("A"), marriedUncle("B", "b", { "b1", "b2" }), unmarriedUncle("C") },
            { "uncle/1/3", "uncle/1/4" }, { -188, -388 } },
        BranchCase { "a married first sibling moves the reference to the second's own box", true,
            { marriedUncle("A", "a", {}), marriedUncle("B", "b", { "b1", "b2" }), unmarriedUncle("C") },
            { "uncle/1/3", "uncle/1/4" }, { -388, -588 } },
        BranchCase { "three children of the second with one parent hang under the second", false,
            { unmarriedUncle("A"), marriedUncle("B", "b", { "b1", "b2", "b3" }), unmarriedUncle("C") },
            { "uncle/1/3", "uncle/1/4", "uncle/1/5" }, { -98, -208, -318 } },
        BranchCase { "four children on the right start under the fourth and step 110", true,
            { unmarriedUncle("A"), unmarriedUncle("B"), unmarriedUncle("C"),
                marriedUncle("D", "d", { "d1", "d2", "d3", "d4" }) },
            { "uncle/3/3", "uncle/3/4", "uncle/3/5", "uncle/3/6" }, { 812, 922, 1032, 1142 } },
        BranchCase { "one child of the fourth stands 100 right of its box", true,
            { unmarriedUncle("A"), unmarriedUncle("B"), marriedUncle("C", "c", { "c1" }),
                marriedUncle("D", "d", { "d1" }) },
            { "uncle/2/3", "uncle/3/3" }, { 712, 1112 } }),
    RowName());

// Runs a full chart with one child under the second father's sibling. It finds that child's box
// (tag 501), the decorative button (2500) and the person button (2000).
TEST(BranchBuilders, decorationLiesUnderTheLayoutsOwnButtonAndCaption)
{
    FamilyFixture family;
    family.father = "Vikram";
    family.uncles = { unmarriedUncle("A"), marriedUncle("B", "b", { "b1" }), unmarriedUncle("C") };
    const ChartScene scene = buildChart(family.chartInput());
    const SceneView* box = probe::showing(scene, ViewKind::Box, "uncle/1/3");
    const SceneView* decorative = scene.find(ViewKind::Button, 2500);
    const SceneView* button = scene.find(ViewKind::Button, 2000);
    ASSERT_TRUE(box && decorative && button);
    EXPECT_EQ(box->tag, 501);
    EXPECT_EQ(decorative->center, box->center);
    EXPECT_TRUE(decorative->person.isEmpty());
    EXPECT_EQ(button->person, "uncle/1/3");
    const SceneView* strip = nullptr;
    const SceneView* caption = nullptr;
    for (const SceneView* label : probe::viewsOf(scene, ViewKind::Label)) {
        // Both labels sit 60 below the box centre. The strip has no text and the caption shows the
        // cousin's name.
        if (label->center == box->center + QPointF(0, 60))
            (label->text.isEmpty() ? strip : caption) = label;
    }
    ASSERT_TRUE(strip && caption);
    EXPECT_EQ(caption->text, "b1");
    EXPECT_TRUE(strip->person.isEmpty());
    // Expected stacking from bottom to top: decorative button, strip, caption, box, person button.
    EXPECT_LT(probe::zIndex(scene, decorative), probe::zIndex(scene, strip));
    EXPECT_LT(probe::zIndex(scene, strip), probe::zIndex(scene, caption));
    EXPECT_LT(probe::zIndex(scene, caption), probe::zIndex(scene, box));
    EXPECT_LT(probe::zIndex(scene, box), probe::zIndex(scene, button));
    // The builder's up-line and the layout's own, on the same spot.
    EXPECT_EQ(probe::countConnectors(scene, QRectF(box->center.x(), box->center.y(), 3, -100)), 2);
}

} // namespace
