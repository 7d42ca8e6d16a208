/*
 * Tests that a ChartView exposes each person's photo button to Qt accessibility. Each button is
 * named "Photo of " plus the caption, has the Button role and is a child of the view. Pressing it
 * emits buttonPressed with the tag a mouse click there reports. Its description carries life years
 * only while the scene's lifeYears setting is on, and setScene swaps the buttons. Each view keeps
 * a pointer to a scene declared before it, so the scene outlives the view.
 */
#include "chart/ChartBuilder.h"
#include "chart/ui/ChartView.h"
#include "support/Accessibility.h"
#include "support/FamilyFixtures.h"

#include <QAccessible>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {

ChartScene sceneOf(const FamilyFixture& family)
{
    return buildChart(family.chartInput());
}

// The tag a click at the middle of the named person's photo button reports.
std::optional<qint64> clickedTag(ChartView& view, const ChartScene& scene, const QString& caption)
{
    // Takes the first Label whose text equals the caption and probes 60 scene units above its
    // centre, where the photo button is expected. A missing caption gives nullopt, which becomes
    // -1 in the check below.
    for (const SceneView& label : scene.views) {
        if (label.kind == ViewKind::Label && label.text == caption)
            return view.buttonAt(view.toViewport(label.center - QPointF(0, 60)));
    }
    return std::nullopt;
}

TEST(ChartViewAccessible, EveryPhotoButtonIsNamedAfterItsCaptionAndPressesLikeAClick)
{
    FamilyFixture family;
    family.self = "Asha Rao";
    family.father = "Vikram Rao";
    family.mother = "Meera Rao";
    family.siblings = { "Kiran", "Dev" };
    family.married = true;
    family.spouse = "Nikhil";
    family.children = { "Ira" };
    family.uncles = { marriedUncle("Anil", "Anita", { "Ravi", "Tara" }) };
    const ChartScene scene = sceneOf(family);

    ChartView view;
    view.resize(390, 844);
    view.setScene(&scene);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));

    // Each loop pass presses once and takeFirst removes that emission, so the size is back to 0
    // before the next name and exactly 1 after its press.
    QSignalSpy pressed(&view, &ChartView::buttonPressed);
    for (const QString name : { "Asha Rao", "Vikram Rao", "Meera Rao", "Kiran", "Dev", "Nikhil", "Ira",
             "Anil", "Anita", "Ravi", "Tara" }) {
        const QString accessibleName = QStringLiteral("Photo of ") + name;
        QAccessibleInterface* button = findAccessible(&view, accessibleName);
        ASSERT_NE(button, nullptr) << accessibleName.toStdString();
        EXPECT_EQ(button->role(), QAccessible::Button);
        // The button must hang directly under the view's own interface, not under some inner
        // widget.
        EXPECT_EQ(button->parent(), QAccessible::queryAccessibleInterface(&view));
        ASSERT_TRUE(pressAccessible(&view, accessibleName)) << accessibleName.toStdString();
        ASSERT_EQ(pressed.size(), 1) << accessibleName.toStdString();
        // Ties the accessible press to the pointer path: for "Kiran", the tag emitted must equal
        // buttonAt at 60 units above Kiran's caption.
        EXPECT_EQ(pressed.takeFirst().at(0).toLongLong(), clickedTag(view, scene, name).value_or(-1))
            << accessibleName.toStdString() << ": the same tag as a click on it";
    }
    // A name with no caption on the chart must find no interface.
    EXPECT_EQ(findAccessible(&view, "Photo of Nobody"), nullptr);
}

TEST(ChartViewAccessible, LifeYearsTheChartShowsAreHeardWithTheirPerson)
{
    FamilyFixture family;
    family.self = "Asha Rao";
    family.father = "Vikram Rao";
    family.mother = "Meera Rao";
    ChartScene scene = sceneOf(family);
    // Years known for the father and the user, not for the mother.
    for (SceneView& view : scene.views) {
        if (view.kind == ViewKind::Label && view.text == "Vikram Rao")
            view.years = QStringLiteral("1941–2010");
        if (view.kind == ViewKind::Label && view.text == "Asha Rao")
            view.years = QStringLiteral("1975–");
    }
    // Each case builds a fresh view after setting lifeYears, so these rows check the state a chart
    // opens in.
    const struct {
        bool shown;
        const char* name;
        QString description;
    } cases[] = {
        { true, "Photo of Vikram Rao", QStringLiteral("No photo yet; Life years: 1941–2010") },
        { true, "Photo of Asha Rao", QStringLiteral("No photo yet; Life years: 1975–") },
        { true, "Photo of Meera Rao", QStringLiteral("No photo yet") },
        // Years the chart does not show are not spoken either.
        { false, "Photo of Vikram Rao", QStringLiteral("No photo yet") },
        { false, "Photo of Asha Rao", QStringLiteral("No photo yet") },
    };
    for (const auto& c : cases) {
        scene.settings.lifeYears = c.shown;
        ChartView view;
        view.resize(390, 844);
        view.setScene(&scene);
        view.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
        QAccessibleInterface* button = findAccessible(&view, c.name);
        ASSERT_NE(button, nullptr) << c.name;
        EXPECT_EQ(button->text(QAccessible::Description), c.description) << c.name << " shown " << c.shown;
    }
    // One chart whose setting is turned on and off again: what is heard follows at once.
    scene.settings.lifeYears = false;
    ChartView view;
    view.resize(390, 844);
    view.setScene(&scene);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    QAccessibleInterface* father = findAccessible(&view, "Photo of Vikram Rao");
    ASSERT_NE(father, nullptr);
    // The setting is flipped on the scene alone, with no new setScene, and the same interface
    // taken above is asked again. The description is expected to follow each flip.
    for (const bool shown : { false, true, false, true }) {
        scene.settings.lifeYears = shown;
        EXPECT_EQ(father->text(QAccessible::Description).contains(QStringLiteral("1941–2010")), shown)
            << "shown " << shown;
    }
}

TEST(ChartViewAccessible, AnotherSceneReplacesTheButtons)
{
    FamilyFixture first;
    first.self = "Asha Rao";
    FamilyFixture second;
    second.self = "Om";
    // Both scenes are declared before the view, so they are destroyed after it.
    const ChartScene a = sceneOf(first);
    const ChartScene b = sceneOf(second);
    ChartView view;
    view.resize(390, 844);
    view.setScene(&a);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    EXPECT_NE(findAccessible(&view, "Photo of Asha Rao"), nullptr);
    view.setScene(&b);
    // After the switch, the first scene's person must no longer be reachable, not merely sit next
    // to the new buttons.
    EXPECT_EQ(findAccessible(&view, "Photo of Asha Rao"), nullptr);
    EXPECT_NE(findAccessible(&view, "Photo of Om"), nullptr);
}

} // namespace
