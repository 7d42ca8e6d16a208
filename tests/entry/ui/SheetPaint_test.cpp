/*
 * Opens the father's-siblings sheet twice over a filled form. Each time, every visible row grabbed
 * from the screen is compared pixel for pixel with what that row draws by itself.
 */
#include "entry/ui/FatherSiblingViewController.h"
#include "entry/ui/FirstViewController.h"
#include "platform/PhoneWindow.h"
#include "platform/TableView.h"
#include "platform/TableViewCell.h"
#include "support/AppHarness.h"

#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

namespace {

QImage rgb(const QImage& image)
{
    // The screen grab and the widget grab may come in different formats. Converting both to RGB32
    // makes QImage equality compare colours only.
    return image.convertToFormat(QImage::Format_RGB32);
}

// The sheet over a filled form: its own rows reach the screen, not the form's rows
// that stood in the same place before it covered them.
TEST(SheetPaint, EveryRowOfTheSheetReachesTheScreenEachTimeItOpens)
{
    AppHarness app;
    QWidget* window = reinterpret_cast<QWidget*>(app.window());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    app.type(0, "asha rao");
    app.type(1, "vikram rao");
    // The second visit follows a Cancel, so rows shown on reopening are checked as well.
    for (int visit = 0; visit < 2; ++visit) {
        SCOPED_TRACE(visit);
        app.tap(2);
        auto* sheet = qobject_cast<FatherSiblingViewController*>(app.form()->presentedViewController());
        ASSERT_NE(sheet, nullptr);
        ASSERT_TRUE(QTest::qWaitFor([&] { return sheet->pos() == QPoint(0, 0); }, 5000));
        settle();
        const QImage onScreen = rgb(window->screen()->grabWindow(window->winId()).toImage());
        const QList<TableViewCell*> rows = sheet->SiblingTable->visibleCells();
        ASSERT_GE(rows.size(), 2);
        for (TableViewCell* row : rows) {
            // The row's rectangle in window coordinates, which matches the grab of the window's
            // own surface.
            const QRect area(row->mapTo(window, QPoint()), row->size());
            EXPECT_EQ(onScreen.copy(area), rgb(row->grab().toImage()))
                << row->metaObject()->className() << " is not what the screen shows";
        }
        sheet->btnCancel->click();
        settle();
    }
}

} // namespace
