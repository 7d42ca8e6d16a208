/*
 * Drives the app through its form twice and checks that a chart made again, after going back,
 * shows the background that was picked on the first one.
 */
#include "support/AppHarness.h"

#include "chart/ui/TreeFrameViewController.h"
#include "entry/ui/FirstViewController.h"
#include "platform/NavigationController.h"

#include <gtest/gtest.h>

namespace {

// Validates the form and lets pending work run. It then returns the top view controller if that is
// a chart, and null otherwise.
TreeFrameViewController* createChart(AppHarness& app)
{
    app.form()->FormValidation();
    settle();
    return qobject_cast<TreeFrameViewController*>(app.navigation()->topViewController());
}

TEST(AppFlow, AChartMadeAgainForTheSameFamilyKeepsItsBackground)
{
    AppHarness app;
    app.type(0, "asha");
    TreeFrameViewController* first = createChart(app);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->selectimageName, "90A4AE") << "a new family opens on the initial colour";
    first->selectIndex = 1;
    first->didSelectItemAtIndex(first->collectionView(), 3);
    first->goBack();
    settle();

    app.type(1, "vikram");
    TreeFrameViewController* again = createChart(app);
    ASSERT_NE(again, nullptr);
    // A different controller object, so the colour cannot simply be left over on the first chart.
    ASSERT_NE(again, first);
    EXPECT_EQ(again->selectimageName, "#E91E63");
    EXPECT_EQ(again->rootBackgroundColor(), QColor("#E91E63"));
}

} // namespace
