/*
 * Checks the exact scene buildChart produces for the user's own branch: the user, brothers and
 * sisters, spouse, children, parents and grandparents. Each test fills a FamilyFixture and turns
 * it into a ChartScene through sceneOf. It then finds views by index or by person key with the
 * probe helpers. The expected values are exact: box centres on a 200-unit grid, view tags and
 * captions, and the connector rectangles in the order the builder emits them. Reordering the
 * builder's drawing steps therefore fails these tests even when the picture is unchanged.
 */
#include "chart/ChartBuilder.h"
#include "support/CaseName.h"
#include "support/ChartSceneProbes.h"
#include "support/FamilyFixtures.h"

#include <gtest/gtest.h>

#include <optional>

using probe::boxOf;
using probe::hasConnector;

namespace {

// Every test in this file builds its scene here, from the fixture's chartInput().
ChartScene sceneOf(const FamilyFixture& family)
{
    return buildChart(family.chartInput());
}

// Returns the whole vector by value, so EXPECT_EQ compares both the rectangles and their order.
std::vector<QRectF> connectorsOf(const ChartScene& scene)
{
    return scene.connectors;
}

TEST(CoreFamilyLayout, theUserAloneIsOneBoxWithCaptionAndPhotoButtonAndNoLines)
{
    const ChartScene scene = sceneOf(FamilyFixture {});
    // Asserted rather than expected because the next lines index views 0 to 2. A lone user yields
    // a box, then its photo button, then its caption, in that order.
    ASSERT_EQ(scene.views.size(), 3u);
    const SceneView& box = scene.views[0];
    EXPECT_EQ(box.kind, ViewKind::Box);
    EXPECT_EQ(box.tag, 1);
    // 312,844 is the user's place whenever nothing above pushes the row down; the other tests
    // measure from it.
    EXPECT_EQ(box.center, QPointF(312, 844));
    EXPECT_EQ(box.size, QSizeF(100, 100));
    EXPECT_EQ(box.person, "record/0");
    const SceneView& button = scene.views[1];
    EXPECT_EQ(button.kind, ViewKind::Button);
    EXPECT_EQ(button.tag, 71);
    // The button has the box's centre and size, so it covers the whole box.
    EXPECT_EQ(button.center, QPointF(312, 844));
    EXPECT_EQ(button.size, QSizeF(100, 100));
    const SceneView& label = scene.views[2];
    EXPECT_EQ(label.kind, ViewKind::Label);
    EXPECT_EQ(label.tag, 0);
    EXPECT_EQ(label.text, "Asha");
    // The caption sits 60 below the box centre (844 + 60 = 904) and is 100 wide and 20 high.
    EXPECT_EQ(label.center, QPointF(312, 904));
    EXPECT_EQ(label.size, QSizeF(100, 20));
    EXPECT_TRUE(scene.connectors.empty());
}

TEST(CoreFamilyLayout, twoUnmarriedBrothersStandEitherSideOfTheUserUnderOneBar)
{
    FamilyFixture family;
    family.siblings = { "Kiran", "Dev" };
    const ChartScene scene = sceneOf(family);
    // Brothers stand 200 apart with the user between them: 112, 312, 512.
    EXPECT_EQ(boxOf(scene, "record/0"), QPointF(312, 844));
    EXPECT_EQ(boxOf(scene, "record/6"), QPointF(112, 844));
    EXPECT_EQ(boxOf(scene, "record/7"), QPointF(512, 844));
    // The user is shown in the middle box, which was made for the first brother's row.
    EXPECT_EQ(probe::showing(scene, ViewKind::Box, "record/0")->tag, 6);
    EXPECT_EQ(probe::showing(scene, ViewKind::Button, "record/0")->tag, 76);
    // Each box has a 100-long up-line from y 744 down to its centre at 844, then one bar at y 744
    // runs from the leftmost x 112 across 400 to 512.
    EXPECT_EQ(connectorsOf(scene),
        std::vector<QRectF>({ QRectF(112, 744, 3, 100), QRectF(312, 744, 3, 100), QRectF(512, 744, 3, 100),
            QRectF(112, 744, 400, 3) }));
}

TEST(CoreFamilyLayout, aMarriedUserWithoutBrothersHasTheSpouseLeftAndTheChildrenUnderTheCouple)
{
    FamilyFixture family;
    family.married = true;
    family.spouse = "Nikhil";
    family.children = { "Ira", "Om", "Zoya" };
    const ChartScene scene = sceneOf(family);
    // With no brothers, the spouse takes the place left of the user at 112. The three children
    // stand a row lower at 1044, 200 apart and centred on 212, the middle of the couple line.
    EXPECT_EQ(boxOf(scene, "record/0"), QPointF(312, 844));
    EXPECT_EQ(boxOf(scene, "record/8"), QPointF(112, 844));
    EXPECT_EQ(boxOf(scene, "record/9"), QPointF(12, 1044));
    EXPECT_EQ(boxOf(scene, "record/10"), QPointF(212, 1044));
    // Expected connectors: the couple line from 112 to 312 at y 844, a 200-long drop from its
    // middle at 212, each child's 100-long up-line from y 944, and the children's bar from 12
    // across 400 to 412.
    EXPECT_EQ(boxOf(scene, "record/11"), QPointF(412, 1044));
    // No sibling bar from the spouse to the user: there are no brothers or sisters to join.
    EXPECT_EQ(connectorsOf(scene),
        std::vector<QRectF>({ QRectF(112, 844, 200, 3), QRectF(212, 844, 3, 200), QRectF(12, 944, 3, 100),
            QRectF(212, 944, 3, 100), QRectF(412, 944, 3, 100), QRectF(12, 944, 400, 3) }));
}

TEST(CoreFamilyLayout, oneChildHangsFromTheCoupleLineWithoutABar)
{
    FamilyFixture family;
    family.father = "Vikram";
    family.married = true;
    family.spouse = "Nikhil";
    family.children = { "Ira" };
    const ChartScene scene = sceneOf(family);
    EXPECT_EQ(boxOf(scene, "record/9"), QPointF(212, 1044));
    // The first three connectors join the lone father: a half couple line from 212 to 312 at y
    // 644, a 100-long drop at 312 to y 744, and the user's up-line from 744. The last two are the
    // user's couple line and the 200-long drop to the single child, with no bar at y 944.
    EXPECT_EQ(connectorsOf(scene),
        std::vector<QRectF>({ QRectF(212, 644, 100, 3), QRectF(312, 644, 3, 100), QRectF(312, 744, 3, 100),
            QRectF(112, 844, 200, 3), QRectF(212, 844, 3, 200) }));
}

TEST(CoreFamilyLayout, onlyTheMotherTakesTheFathersPlaceAndShowsHerName)
{
    FamilyFixture family;
    family.mother = "Meera";
    const ChartScene scene = sceneOf(family);
    const SceneView* box = probe::showing(scene, ViewKind::Box, "record/3");
    ASSERT_NE(box, nullptr);
    // Her box moves to 212, where a father would stand (she is at 412 when both parents are
    // given), but keeps her own tag 3.
    EXPECT_EQ(box->center, QPointF(212, 644));
    EXPECT_EQ(box->tag, 3);
    EXPECT_EQ(probe::showing(scene, ViewKind::Label, "record/3")->text, "Meera");
    EXPECT_EQ(probe::showing(scene, ViewKind::Button, "record/3")->tag, 53);
    // These are the same three connectors as for a lone father.
    EXPECT_EQ(connectorsOf(scene),
        std::vector<QRectF>(
            { QRectF(212, 644, 100, 3), QRectF(312, 644, 3, 100), QRectF(312, 744, 3, 100) }));
}

TEST(CoreFamilyLayout, theRowShowsBrothersFromTheLeftThenTheUserAndSpouseThenTheRest)
{
    FamilyFixture family;
    family.siblings = { "B1", "B2", "B3", "B4" };
    family.married = true;
    family.spouse = "Nikhil";
    // The child row exists but is unnamed, so it adds no caption to the sorted row.
    family.children = { "" };
    const ChartScene scene = sceneOf(family);
    // Each caption's x is paired with its text; sorting by x reads the row from left to right.
    std::vector<std::pair<double, QString>> row;
    for (const SceneView* label : probe::viewsOf(scene, ViewKind::Label))
        row.emplace_back(label->center.x(), label->text);
    std::sort(row.begin(), row.end());
    QStringList names;
    for (const auto& [x, name] : row)
        names.append(name);
    EXPECT_EQ(names, QStringList({ "B1", "B2", "B3", "Asha", "Nikhil", "B4" }));
    // Six captions stand 200 apart from -288 to 712: three brothers at -288, -88 and 112, the user
    // at 312, the spouse at 512 and the last brother at 712.
    EXPECT_EQ(row.front().first, -288);
    EXPECT_EQ(row.back().first, 712);
}

TEST(CoreFamilyLayout, parentsAndGrandparentsStandUpLeftOfTheUserJoinedByTheirLines)
{
    FamilyFixture family;
    family.father = "Vikram";
    family.mother = "Meera";
    family.grandFather = "Raghav";
    family.grandMother = "Lata";
    const ChartScene scene = sceneOf(family);
    // Parents sit a row above the user, 200 apart, with their drop at 312 reaching the user's
    // up-line. Grandparents sit two rows up and 100 to the left, so the middle of their couple
    // line (212) is above the father.
    EXPECT_EQ(boxOf(scene, "record/1"), QPointF(212, 644));
    EXPECT_EQ(boxOf(scene, "record/3"), QPointF(412, 644));
    EXPECT_EQ(boxOf(scene, "record/4"), QPointF(112, 444));
    EXPECT_EQ(boxOf(scene, "record/5"), QPointF(312, 444));
    // The grandparents' drop at 212 is 200 long, running from y 444 to the father's box centre at
    // 644.
    EXPECT_EQ(connectorsOf(scene),
        std::vector<QRectF>({ QRectF(212, 644, 200, 3), QRectF(312, 644, 3, 100), QRectF(112, 444, 200, 3),
            QRectF(212, 444, 3, 200), QRectF(312, 744, 3, 100) }));
}

TEST(CoreFamilyLayout, aLoneGrandmotherTakesTheGrandfathersPlace)
{
    FamilyFixture family;
    family.father = "Vikram";
    family.grandMother = "Lata";
    const ChartScene scene = sceneOf(family);
    // The lone grandmother keeps her key record/5 and button 30 but stands at 112. Her half couple
    // line therefore runs from 112 to 212, and the drop from 212 reaches the father.
    EXPECT_EQ(boxOf(scene, "record/5"), QPointF(112, 444));
    EXPECT_EQ(probe::showing(scene, ViewKind::Label, "record/5")->text, "Lata");
    EXPECT_EQ(probe::showing(scene, ViewKind::Button, "record/5")->tag, 30);
    EXPECT_TRUE(hasConnector(scene, QRectF(112, 444, 100, 3)));
    EXPECT_TRUE(hasConnector(scene, QRectF(212, 444, 3, 200)));
}

// One row of the sibling-bar table. PrintTo lets gtest show the row's name when a case fails.
struct SiblingBarCase {
    const char* name;
    QStringList siblings;
    std::optional<QRectF> bar; // the one horizontal line 100 above the user's row
    // Expected x of the spouse's box; the test also requires that no up-line stands at this x.
    double spouseX;
    friend void PrintTo(const SiblingBarCase& row, std::ostream* os) { *os << row.name; }
};

class SiblingBarWithSpouse : public testing::TestWithParam<SiblingBarCase> { };

// The family always has a father, a spouse and one unnamed child, so only the siblings list
// changes between rows.
TEST_P(SiblingBarWithSpouse, joinsBrothersAndSistersButNeverHangsOverTheSpouseAlone)
{
    const SiblingBarCase& row = GetParam();
    FamilyFixture family;
    family.father = "Vikram";
    family.siblings = row.siblings;
    family.married = true;
    family.spouse = "Nikhil";
    family.children = { "" };
    const ChartScene scene = sceneOf(family);
    std::vector<QRectF> bars;
    for (const QRectF& connector : scene.connectors) {
        // Only 3-high rectangles at y 744 are horizontal lines at the sibling-bar level. The
        // user's up-line there is 100 high, so it is left out.
        if (connector.y() == 744 && connector.height() == 3)
            bars.push_back(connector);
    }
    // When a bar is expected, exactly one must exist and match; otherwise no horizontal line may
    // lie at that level.
    if (row.bar) {
        ASSERT_EQ(bars.size(), 1u);
        EXPECT_EQ(bars.front(), *row.bar);
    } else {
        EXPECT_TRUE(bars.empty());
    }
    // The spouse's row follows the sibling rows, counting at least one. For example, {"B1","B2"}
    // gives 7 + 2 = record/9, and {""} gives 7 + max(1, 1) = record/8.
    const QString spouse = QStringLiteral("record/%1").arg(7 + std::max<qsizetype>(1, row.siblings.size()));
    EXPECT_EQ(boxOf(scene, spouse).x(), row.spouseX);
    EXPECT_FALSE(hasConnector(scene, QRectF(row.spouseX, 744, 3, 100))) << "the spouse gets no up-line";
}

// Here the spouse is at 112, left of the user, only when the single sibling row is empty;
// otherwise the spouse is at 512. One brother gives a bar from 112 to 312, and two brothers give
// one from -88 to 312. A third brother at 712, right of the spouse, widens the bar to 800. Empty
// rows add nothing.
INSTANTIATE_TEST_SUITE_P(CoreFamilyLayout, SiblingBarWithSpouse,
    testing::Values(SiblingBarCase { "no brother or sister draws no bar", { "" }, std::nullopt, 112 },
        SiblingBarCase { "one brother ends the bar at the user", { "B1" }, QRectF(112, 744, 200, 3), 512 },
        SiblingBarCase {
            "two brothers end the bar at the user", { "B1", "B2" }, QRectF(-88, 744, 400, 3), 512 },
        SiblingBarCase { "a brother right of the spouse makes the bar span the row", { "B1", "B2", "B3" },
            QRectF(-88, 744, 800, 3), 512 },
        SiblingBarCase { "empty brother rows do not stretch the bar onto the spouse", { "B1", "", "" },
            QRectF(112, 744, 200, 3), 512 },
        SiblingBarCase { "an empty first row and one brother end the bar at the user", { "", "B2" },
            QRectF(112, 744, 200, 3), 512 }),
    RowName());

// Every field of the fixture is set, so every kind of box appears in one scene.
TEST(CoreFamilyLayout, viewsStackInTheToolkitsOrder)
{
    FamilyFixture family;
    family.father = "Vikram";
    family.mother = "Meera";
    family.grandFather = "Raghav";
    family.grandMother = "Lata";
    family.siblings = { "B1", "B2" };
    family.married = true;
    family.spouse = "Nikhil";
    family.children = { "C1", "C2", "C3" };
    const ChartScene scene = sceneOf(family);
    // Boxes in registry order, then moved up by every bring-to-front: parents with
    // the user's box, grandparents with the father, the couple, each child.
    QList<qint64> boxTags;
    for (const SceneView* box : probe::viewsOf(scene, ViewKind::Box))
        boxTags.append(box->tag);
    // There are eleven boxes, one for each named person in the fixture.
    EXPECT_EQ(boxTags, QList<qint64>({ 1, 6, 3, 4, 5, 2, 7, 9, 10, 11, 12 }));
    // Then a photo button and a caption for each box, level by level.
    QStringList rest;
    // The loop starts right after the boxes, relying on every box coming before any button or
    // caption. The 11 boxes are followed by 22 views, one button and one caption per box.
    for (size_t i = boxTags.size(); i < scene.views.size(); ++i) {
        const SceneView& view = scene.views[i];
        rest.append(view.kind == ViewKind::Button ? QString::number(view.tag) : view.text);
    }
    // Grandparents come first, then parents, the user's row and the children. Each button tag
    // comes directly before its box's caption.
    EXPECT_EQ(rest,
        QStringList({ "29", "Raghav", "30", "Lata", "52", "Vikram", "53", "Meera", "71", "B1", "76", "B2",
            "77", "Asha", "79", "Nikhil", "130", "C1", "131", "C2", "132", "C3" }));
}

TEST(CoreFamilyLayout, captionsAndButtonsSayWhomTheirBoxShows)
{
    FamilyFixture family;
    family.father = "Vikram";
    family.siblings = { "B1", "B2" };
    family.married = true;
    family.spouse = "Nikhil";
    family.children = { "C1" };
    const ChartScene scene = sceneOf(family);
    // Walks every caption and finds the box and button showing the same person key.
    for (const SceneView* label : probe::viewsOf(scene, ViewKind::Label)) {
        const SceneView* box = probe::showing(scene, ViewKind::Box, label->person);
        const SceneView* button = probe::showing(scene, ViewKind::Button, label->person);
        ASSERT_NE(box, nullptr) << label->text.toStdString();
        ASSERT_NE(button, nullptr) << label->text.toStdString();
        EXPECT_EQ(label->center, box->center + QPointF(0, 60));
        EXPECT_EQ(button->center, box->center);
        // The number after the slash is the record row. For example, "record/9" gives 9, which
        // indexes the fixture's kinvoraArr for the expected name.
        const qsizetype position = label->person.section('/', 1).toLongLong();
        EXPECT_EQ(label->text, family.chartInput().kinvoraArr[position]);
    }
}

} // namespace
