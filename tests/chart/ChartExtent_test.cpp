/*
 * Checks the frame that buildChart puts around the boxes for a few fixture families. It also
 * checks that the scroll sizes follow that frame while the root and content sizes stay at 390 by
 * 844. Edge tests cover a record with no boxes and the background choice being carried into the
 * scene.
 */
#include "chart/ChartBuilder.h"
#include "support/CaseName.h"
#include "support/ChartSceneProbes.h"
#include "support/FamilyFixtures.h"

#include <gtest/gtest.h>

namespace {

struct ExtentCase {
    const char* name;
    FamilyFixture family;
    QRectF frame;
    double scrollviewHeight;
    double scrollviewWidth;
    friend void PrintTo(const ExtentCase& row, std::ostream* os) { *os << row.name; }
};

class ChartExtent : public testing::TestWithParam<ExtentCase> { };

TEST_P(ChartExtent, framesTheOutermostBoxes)
{
    const ExtentCase& row = GetParam();
    const ChartScene scene = buildChart(row.family.chartInput());
    // The frame is 75 left of the leftmost box centre and 150 above the top one. It is 150 wider
    // than the box spread, or 450 for a single column, and 300 taller. For the lone father, the
    // user is at (312, 844) and the father 100 left and 200 up. That gives (137, 494, 250, 500).
    EXPECT_EQ(scene.frame, row.frame);
    EXPECT_EQ(scene.scrollviewHeight, row.scrollviewHeight);
    EXPECT_EQ(scene.scrollviewWidth, row.scrollviewWidth);
    // The scroll content always matches the frame size.
    EXPECT_EQ(scene.scrollContentSize, row.frame.size());
    // The sizes before the build stay as they were: they fix where the user's box lands.
    EXPECT_EQ(scene.rootSize, QSizeF(390, 844));
    EXPECT_EQ(scene.contentSize, QSizeF(390, 844));
}

FamilyFixture loneFather()
{
    FamilyFixture family;
    family.father = "Vikram";
    return family;
}

FamilyFixture fiveChildrenWithoutBrothers()
{
    FamilyFixture family;
    family.married = true;
    family.spouse = "Nikhil";
    family.children = numberedNames("C", 5);
    return family;
}

FamilyFixture twoMarriedSiblingsWithFourCousinsEach()
{
    FamilyFixture family = loneFather();
    family.uncles
        = { marriedUncle("A", "a", numberedNames("a", 4)), marriedUncle("B", "b", numberedNames("b", 4)) };
    family.uncles.append(unmarriedUncle("C"));
    return family;
}

INSTANTIATE_TEST_SUITE_P(ChartExtent, ChartExtent,
    testing::Values(
        ExtentCase { "a single column is 450 wide", FamilyFixture {}, QRectF(237, 694, 450, 300), 230, 450 },
        ExtentCase { "a lone parent left of the user widens the frame to the left", loneFather(),
            QRectF(137, 494, 250, 500), 430, 250 },
        ExtentCase { "children reaching left of the row are inside", fiveChildrenWithoutBrothers(),
            QRectF(-263, 694, 950, 500), 430, 950 },
        ExtentCase { "the outermost cousins are inside", twoMarriedSiblingsWithFourCousinsEach(),
            QRectF(-703, 494, 1190, 900), 830, 1190 }),
    RowName());

TEST(ChartExtentEdge, aChartWithoutBoxesKeepsTheFrameUntouched)
{
    ChartInput input;
    // Nine empty record fields with a sibling count of 1 produce no views at all, so no extremes
    // exist to measure.
    input.kinvoraArr = QStringList(9, QString());
    input.sibling = 1;
    const ChartScene scene = buildChart(input);
    EXPECT_TRUE(scene.views.empty());
    EXPECT_TRUE(scene.frame.isNull());
}

TEST(ChartExtentEdge, theBackgroundChoiceIsCarriedIntoTheScene)
{
    ChartInput input = FamilyFixture {}.chartInput();
    input.selectimageName = "background_three.png";
    EXPECT_EQ(buildChart(input).background, "background_three.png");
    // Without a chosen image the scene carries the colour string "90A4AE".
    EXPECT_EQ(buildChart(FamilyFixture {}.chartInput()).background, "90A4AE");
}

} // namespace
