/*
 * Checks that FileDialogs::fitToWindow gives a non-native file dialog a list view, keeps it no
 * larger than the window it is opened over and centres it on that window, for a phone-wide, a wide
 * and a landscape window.
 */
#include "platform/FileDialogs.h"

#include <QFileDialog>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

struct WindowRow {
    const char* name;
    QRect window;
};

class FittedDialog : public testing::TestWithParam<WindowRow> { };

TEST_P(FittedDialog, ListsNamesInsideTheWindowItIsAskedOver)
{
    QWidget window;
    window.setGeometry(GetParam().window);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QFileDialog dialog(&window, "Choose a Photo", QDir::tempPath(), "Photos (*.png)");
    // A native dialog has no Qt widget geometry the test could measure, so Qt's own dialog is
    // forced.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    FileDialogs::fitToWindow(dialog, &window);
    EXPECT_EQ(dialog.viewMode(), QFileDialog::List);
    const QRect placed(dialog.pos(), dialog.size());
    const QRect area = window.geometry();
    // No wider than the window, unless the dialog cannot be made narrower (then centred on it).
    EXPECT_LE(placed.width(), std::max(area.width(), dialog.minimumSizeHint().width()));
    EXPECT_LE(placed.height(), area.height());
    // One pixel of tolerance allows for halving an odd difference between the two sizes.
    EXPECT_NEAR(placed.center().x(), area.center().x(), 1) << "centred on the window";
    EXPECT_NEAR(placed.center().y(), area.center().y(), 1);
}

INSTANTIATE_TEST_SUITE_P(FileDialogs, FittedDialog,
    testing::Values(WindowRow { "a phone-wide window", QRect(300, 40, 390, 700) },
        WindowRow { "a wide window", QRect(100, 50, 1100, 700) },
        WindowRow { "a window turned to landscape", QRect(50, 100, 844, 390) }),
    [](const testing::TestParamInfo<WindowRow>& info) {
        // Spaces and hyphens become underscores, as gtest allows only letters, digits and
        // underscores in test names.
        std::string name = info.param.name;
        for (char& c : name)
            if (!isalnum(static_cast<unsigned char>(c)))
                c = '_';
        return name;
    });

} // namespace
