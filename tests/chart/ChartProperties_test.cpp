/*
 * Property tests that draw many form-valid families, plus deliberately malformed inputs, through
 * buildChart. expectSoundChart checks that every person box and caption names the right input
 * entry and that none overlap. It also checks that the frame follows the extreme box centres and
 * holds every view, that tags are unique per kind, and that the parents' line reaches the user.
 * Fixtures come from elder, sibling, child and father's-sibling rows combined in nested loops.
 * Combinations the form validators reject are skipped.
 */
#include "chart/ChartBuilder.h"
#include "entry/FamilyValidation.h"
#include "support/CaseName.h"
#include "support/ChartSceneProbes.h"
#include "support/FamilyFixtures.h"

#include <gtest/gtest.h>

#include <QSet>

#include <limits>

namespace {

// The name a person reference points at in the chart's input.
QString nameOf(const ChartInput& input, const QString& person)
{
    // References are "record/N" or "uncle/I/J". QList::value gives an empty string for any index
    // out of range, and an unknown prefix gives a marker text no caption can equal.
    const QStringList parts = person.split('/');
    if (parts.value(0) == "record")
        return input.kinvoraArr.value(parts.value(1).toLongLong());
    if (parts.value(0) == "uncle")
        return input.fatherSibling.value(parts.value(1).toLongLong()).value(parts.value(2).toLongLong());
    return QStringLiteral("<no such person %1>").arg(person);
}

QString describe(const FamilyFixture& family)
{
    QStringList uncles;
    for (const UncleFixture& uncle : family.uncles)
        uncles.append(
            uncle.married ? QStringLiteral("m[%1]").arg(uncle.cousins.join(',')) : QStringLiteral("u"));
    return QStringLiteral(
        "father '%1' mother '%2' gf '%3' gm '%4' siblings [%5] married %6 children [%7] uncles %8")
        .arg(family.father, family.mother, family.grandFather, family.grandMother, family.siblings.join(','))
        .arg(family.married)
        .arg(family.children.join(','), uncles.join(' '));
}

// Everything a drawn chart must satisfy, whatever the family.
void expectSoundChart(const FamilyFixture& family, bool lookUpEveryTag)
{
    // ASSERT_* failures here return only from this helper, so each caller checks HasFatalFailure
    // to stop its loops.
    const ChartInput input = family.chartInput();
    const ChartScene scene = buildChart(input);
    const std::string context = describe(family).toStdString();
    // Every failure below carries the family's one-line description.
    SCOPED_TRACE(context);

    // Persons: boxes and captions that show somebody name the right somebody.
    std::vector<const SceneView*> persons;
    double left = std::numeric_limits<double>::max();
    double right = std::numeric_limits<double>::lowest();
    double top = std::numeric_limits<double>::max();
    double bottom = std::numeric_limits<double>::lowest();
    for (const SceneView& view : scene.views) {
        if (view.kind == ViewKind::Box) {
            ASSERT_FALSE(view.person.isEmpty()) << "box " << view.tag;
            persons.push_back(&view);
            left = std::min(left, view.center.x());
            right = std::max(right, view.center.x());
            top = std::min(top, view.center.y());
            bottom = std::max(bottom, view.center.y());
        } else if (view.kind == ViewKind::Label && !view.person.isEmpty()) {
            ASSERT_EQ(view.text, nameOf(input, view.person)) << view.person.toStdString();
            persons.push_back(&view);
        }
    }

    // No two person boxes or captions overlap.
    for (size_t a = 0; a < persons.size(); ++a) {
        const QRectF first = probe::frameOf(*persons[a]);
        for (size_t b = a + 1; b < persons.size(); ++b) {
            ASSERT_FALSE(first.intersects(probe::frameOf(*persons[b])))
                << persons[a]->person.toStdString() << " overlaps " << persons[b]->person.toStdString();
        }
    }

    // The frame is measured from the true extremes and holds every view.
    const double width = left == right ? 450 : right - left + 150;
    ASSERT_EQ(scene.frame, QRectF(left - 75, top - 150, width, bottom - top + 300));
    ASSERT_EQ(scene.scrollContentSize, scene.frame.size());
    for (const SceneView& view : scene.views)
        ASSERT_TRUE(scene.frame.contains(probe::frameOf(view))) << view.person.toStdString();

    // Every tagged view is found by its tag among the views of its kind.
    QSet<QPair<int, qint64>> tags;
    for (const SceneView& view : scene.views) {
        // Tag 0 marks untagged views and is not checked. Any other tag must be unique within its
        // kind and, when asked, be what find returns.
        if (view.tag == 0)
            continue;
        ASSERT_FALSE(tags.contains({ int(view.kind), view.tag })) << "tag " << view.tag << " used twice";
        tags.insert({ int(view.kind), view.tag });
        if (lookUpEveryTag)
            ASSERT_EQ(scene.find(view.kind, view.tag), &view) << "tag " << view.tag;
    }

    // The parents' line reaches the user's generation.
    const QPointF user = probe::boxOf(scene, "record/0");
    // The father's box is record/1. When only the mother is given, the line starts at her box,
    // record/3.
    const QString parent = family.father.isEmpty() ? "record/3" : "record/1";
    if (!family.father.isEmpty() || !family.mother.isEmpty()) {
        const QPointF p0 = probe::boxOf(scene, parent);
        // One connector runs down from the parents' row to 100 above the user, and another covers
        // that last 100 to the user.
        ASSERT_TRUE(probe::hasConnector(scene, QRectF(user.x(), p0.y(), 3, user.y() - 100 - p0.y())));
        ASSERT_TRUE(probe::hasConnector(scene, QRectF(user.x(), user.y() - 100, 3, 100)));
    }
}

const QList<QStringList> siblingRows = { { "B1" }, { "" }, { "", "B2" }, { "B1", "", "B3" },
    { "B1", "B2", "B3", "B4", "B5", "B6" }, { "B1", "", "B3", "", "B5", "B6" } };

const QList<QStringList> childRows = { { "" }, { "C1" }, { "C1", "C2" }, { "C1", "C2", "C3" },
    { "C1", "C2", "C3", "C4", "C5" }, { "C1", "", "C3" } };

QList<UncleFixture> uncleStates(int j)
{
    const QString name = QStringLiteral("U%1").arg(j);
    const QString cousin = QStringLiteral("c%1.").arg(j);
    // Seven states per sibling: unmarried; married with an empty cousin row; married with one to
    // four cousins; and married with a gap between cousins.
    return { unmarriedUncle(name), marriedUncle(name, "S", { "" }), marriedUncle(name, "S", { cousin + "1" }),
        marriedUncle(name, "S", { cousin + "1", cousin + "2" }),
        marriedUncle(name, "S", { cousin + "1", cousin + "2", cousin + "3" }),
        marriedUncle(name, "S", { cousin + "1", cousin + "2", cousin + "3", cousin + "4" }),
        marriedUncle(name, "S", { cousin + "1", "", cousin + "3" }) };
}

// Every list of 0 to 4 father's siblings built from the states above.
QList<QList<UncleFixture>> everyUncleArrangement()
{
    // Starts with the empty list. Each round extends every list of the last round by the seven
    // states, giving 1, 7, 49, 343 and 2401 lists of length 0 to 4.
    QList<QList<UncleFixture>> arrangements { {} };
    QList<QList<UncleFixture>> previous { {} };
    for (int j = 0; j < 4; ++j) {
        QList<QList<UncleFixture>> next;
        for (const QList<UncleFixture>& start : previous) {
            for (const UncleFixture& uncle : uncleStates(j)) {
                QList<UncleFixture> longer = start;
                longer.append(uncle);
                next.append(longer);
            }
        }
        arrangements += next;
        previous = next;
    }
    return arrangements;
}

struct Elders {
    QString father, mother, grandFather, grandMother;
};

const QList<Elders> elderRows
    = { {}, { "", "Meera" }, { "Vikram" }, { "Vikram", "", "Raghav" }, { "Vikram", "", "", "Lata" },
          { "Vikram", "", "Raghav", "Lata" }, { "Vikram", "Meera" }, { "Vikram", "Meera", "Raghav" },
          { "Vikram", "Meera", "", "Lata" }, { "Vikram", "Meera", "Raghav", "Lata" } };

FamilyFixture familyOf(const Elders& elders, const QStringList& siblings, const QStringList* children,
    const QList<UncleFixture>& uncles)
{
    FamilyFixture family;
    family.father = elders.father;
    family.mother = elders.mother;
    family.grandFather = elders.grandFather;
    family.grandMother = elders.grandMother;
    family.siblings = siblings;
    // A null children list means an unmarried user; otherwise the user is married to Nikhil with
    // those children.
    if (children) {
        family.married = true;
        family.spouse = "Nikhil";
        family.children = *children;
    }
    family.uncles = uncles;
    return family;
}

TEST(ChartProperties, everyCoreFamilyTheFormsAcceptDrawsASoundChart)
{
    const QList<QList<UncleFixture>> someUncles = { {}, { uncleStates(0)[5] },
        { uncleStates(0)[0], uncleStates(1)[3] }, { uncleStates(0)[4], uncleStates(1)[5], uncleStates(2)[5] },
        { uncleStates(0)[5], uncleStates(1)[4], uncleStates(2)[5], uncleStates(3)[5] } };
    int families = 0;
    for (const Elders& elders : elderRows) {
        for (const QStringList& siblings : siblingRows) {
            // married -1 stands for an unmarried user and 0 to 5 index childRows. The loops give
            // 10 x 6 x 7 x 5 = 2100 families before validation.
            for (int married = -1; married < childRows.size(); ++married) {
                for (const QList<UncleFixture>& uncles : someUncles) {
                    const FamilyFixture family
                        = familyOf(elders, siblings, married < 0 ? nullptr : &childRows[married], uncles);
                    // The validators return something truthy for a rejected form; such families
                    // are skipped and not counted.
                    if (validateMainForm(family.record()) || validateUncleEntries(family.uncleEntries()))
                        continue;
                    ++families;
                    expectSoundChart(family, true);
                    if (HasFatalFailure())
                        return;
                }
            }
        }
    }
    // At least this many of the 2100 must pass the forms, so the test cannot pass by validating
    // almost nothing.
    EXPECT_GT(families, 1000);
}

TEST(ChartProperties, everyArrangementOfFathersSiblingsDrawsASoundChart)
{
    const QList<QList<UncleFixture>> arrangements = everyUncleArrangement();
    // 2801 arrangements times 2 elder rows, 2 sibling rows and 2 child choices gives 11204 charts.
    ASSERT_EQ(arrangements.size(), 1 + 7 + 49 + 343 + 2401);
    const QList<Elders> elders = { { "Vikram" }, { "Vikram", "Meera", "Raghav", "Lata" } };
    const QList<QStringList> siblings = { { "B1" }, siblingRows.back() };
    for (const Elders& elder : elders) {
        for (const QStringList& row : siblings) {
            for (const QStringList* children : { static_cast<const QStringList*>(nullptr), &childRows[4] }) {
                for (const QList<UncleFixture>& uncles : arrangements) {
                    const FamilyFixture family = familyOf(elder, row, children, uncles);
                    // Each fixed row must pass the forms, so every arrangement is really drawn.
                    ASSERT_FALSE(validateMainForm(family.record()));
                    ASSERT_FALSE(validateUncleEntries(family.uncleEntries()));
                    // Tag uniqueness is still checked here, but find is not called for each tag.
                    expectSoundChart(family, false);
                    if (HasFatalFailure())
                        return;
                }
            }
        }
    }
}

TEST(ChartProperties, aHundredAndFiftyBrothersAndSistersStillFindEveryViewByTag)
{
    FamilyFixture family = familyOf(elderRows.back(), numberedNames("B", 150), &childRows[4], {});
    expectSoundChart(family, true);
    // Tags of different kinds run into each other here: the box made for record row
    // 102 and the photo button of the box tagged 32.
    const ChartScene scene = buildChart(family.chartInput());
    const SceneView* box = scene.find(ViewKind::Box, 102);
    const SceneView* button = scene.find(ViewKind::Button, 102);
    ASSERT_TRUE(box && button);
    EXPECT_EQ(box->kind, ViewKind::Box);
    EXPECT_EQ(button->kind, ViewKind::Button);
    const SceneView* box32 = scene.find(ViewKind::Box, 32);
    ASSERT_NE(box32, nullptr);
    EXPECT_EQ(button->center, box32->center);
    EXPECT_EQ(scene.find(ViewKind::Label, 102), nullptr);
}

struct MalformedCase {
    const char* name;
    QStringList kinvoraArr;
    QList<QStringList> fatherSibling;
    qint64 sibling;
    qint64 child;
    friend void PrintTo(const MalformedCase& row, std::ostream* os) { *os << row.name; }
};

class MalformedInput : public testing::TestWithParam<MalformedCase> { };

TEST_P(MalformedInput, isDrawnAsFarAsItGoesWithoutCrashing)
{
    const MalformedCase& row = GetParam();
    ChartInput input;
    input.kinvoraArr = row.kinvoraArr;
    input.fatherSibling = row.fatherSibling;
    input.sibling = row.sibling;
    input.child = row.child;
    const ChartScene scene = buildChart(input);
    // The frame is measured from the boxes' true extremes, whatever the input.
    double left = std::numeric_limits<double>::max(), right = std::numeric_limits<double>::lowest();
    double top = std::numeric_limits<double>::max(), bottom = std::numeric_limits<double>::lowest();
    for (const SceneView& view : scene.views) {
        if (view.kind != ViewKind::Box)
            continue;
        left = std::min(left, view.center.x());
        right = std::max(right, view.center.x());
        top = std::min(top, view.center.y());
        bottom = std::max(bottom, view.center.y());
    }
    // left above right means no box was found.
    if (left > right)
        return; // no box at all (an empty record): not crashing is all there is to check
    const double width = left == right ? 450 : right - left + 150;
    EXPECT_EQ(scene.frame, QRectF(left - 75, top - 150, width, bottom - top + 300));
}

// Positions: user, father, an empty field, mother, grandparents, two brother rows, spouse, then
// children.
const QStringList fullRecord
    = { "Asha", "Vikram", "", "Meera", "Raghav", "Lata", "B1", "", "Nikhil", "C1", "" };
const QList<QStringList> fourUncles
    = { { "A", "", "a", "a1", "a2", "a3", "a4" }, { "B", "", "b", "b1", "b2" },
          { "C", "", "c", "c1", "c2", "c3", "c4" }, { "D", "", "d", "d1", "d2", "d3", "d4" } };

INSTANTIATE_TEST_SUITE_P(ChartProperties, MalformedInput,
    testing::Values(MalformedCase { "an empty record", {}, {}, 0, 0 },
        MalformedCase { "a record of the user alone", { "Asha" }, {}, 1, 0 },
        MalformedCase { "a sibling count beyond the record", fullRecord, fourUncles, 50, 1 },
        MalformedCase { "a negative sibling count", fullRecord, fourUncles, -3, 1 },
        MalformedCase { "a child count on an unmarried record",
            { "Asha", "Vikram", "", "", "", "", "B1", "", "" }, {}, 1, 3 },
        MalformedCase {
            "grandparents without parents", { "Asha", "", "", "", "Raghav", "Lata", "", "", "" }, {}, 1, 0 },
        MalformedCase { "children without a spouse",
            { "Asha", "Vikram", "", "", "", "", "", "", "", "C1", "C2", "" }, {}, 1, 2 },
        MalformedCase { "brothers without the user", { "", "Vikram", "", "", "", "", "B1", "B2", "", "" },
            fourUncles, 2, 0 },
        MalformedCase {
            "a spouse without the user", { "", "", "", "", "", "", "", "", "Nikhil", "C1", "" }, {}, 1, 1 },
        MalformedCase { "father's siblings without parents", { "Asha", "", "", "", "", "", "B1", "", "" },
            fourUncles, 1, 0 },
        MalformedCase { "father's siblings beside the mother alone",
            { "Asha", "", "", "Meera", "", "", "", "", "" }, fourUncles, 1, 0 },
        MalformedCase { "father's-sibling entries of every odd shape", fullRecord,
            { {}, { "A" }, { "", "", "", "", "x1", "x2", "x3", "x4", "x5", "x6" }, { "D", "", "d", "d1" },
                { "E", "", "e", "e1" } },
            1, 1 }),
    RowName());

} // namespace
