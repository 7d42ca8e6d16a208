/*
 * Checks on the real screen that the chart's option menu paints its rows after an alert has been
 * shown over the chart and dismissed. The test pushes a chart, then twice raises the media-type
 * alert, closes it with Escape and opens the menu with didTapOption. It then grabs the window's
 * pixels and counts light pixels inside each visible row. The second didTapOption closes the menu
 * again, so each round starts from the same state.
 */
#include "chart/ui/TreeFrameViewController.h"
#include "platform/AlertSheet.h"
#include "platform/NavigationController.h"
#include "platform/PhoneWindow.h"
#include "platform/TableViewCell.h"
#include "support/AppHarness.h"

#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

namespace {

QImage rgb(const QImage& image)
{
    return image.convertToFormat(QImage::Format_RGB32);
}

// Every row of the chart's menu reaches the screen as it draws itself.
void expectMenuDrawn(QWidget* window, TreeFrameViewController* chart)
{
    settle();
    const QImage onScreen = rgb(window->screen()->grabWindow(window->winId()).toImage());
    const QList<TableViewCell*> rows = chart->Hidetable()->visibleCells();
    // The menu must show four rows; any other count stops the check before any pixel is read.
    ASSERT_EQ(rows.size(), 4);
    for (TableViewCell* row : rows) {
        // mapTo(window) puts the row's origin in window coordinates, which are the grabbed image's
        // coordinates.
        const QRect area(row->mapTo(window, QPoint()), row->size());
        EXPECT_TRUE(row->isVisible()) << row->accessibleName().toStdString();
        // White text on the dark menu: some of the row's pixels are light.
        const QImage shown = onScreen.copy(area);
        // A pixel counts when its grey level exceeds 160, and a row needs more than 30 of them, so
        // a row painted only in the dark background fails.
        int light = 0;
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x)
                light += qGray(shown.pixel(x, y)) > 160;
        EXPECT_GT(light, 30) << row->accessibleName().toStdString() << " drawn blank";
    }
}

TEST(MenuPaint, TheMenuDrawsAllItsRowsAfterAnAlertCameAndWentOverTheChart)
{
    AppHarness app;
    QWidget* window = reinterpret_cast<QWidget*>(app.window());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    auto* chart = new TreeFrameViewController;
    chart->kinvoraArr = { "Asha", "Vikram", "", "Meera", "", "", "Kiran", "", "" };
    chart->sibling = 1;
    app.navigation()->pushViewController(chart, false);
    settle();
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        // An alert over the chart (the photo chooser), answered.
        AlertSheet* alert = AlertSheet::show(chart,
            Alert { "Choose Media Type", "Import Picture",
                { AlertAction { "Cancel", AlertAction::Style::Cancel, {} } } });
        settle();
        QTest::keyClick(alert, Qt::Key_Escape);
        settle();
        chart->didTapOption();
        settle();
        expectMenuDrawn(window, chart);
        chart->didTapOption();
    }
}

} // namespace
