/*
 * Tests PhoneWindow's geometry rules and their effect on a live window. Table tests check three
 * static functions: turnedFrame places the frame after a rotation, initialGeometry chooses the
 * first size on a screen, and restoredGeometry brings a saved WindowPlace back among the current
 * screens. Live tests then drive window.device() through orientations. They check that the window
 * swaps the user's size, stays on screen, returns to its earlier place and keeps a minimum size.
 * They also check that keepPlaceIn saves the place, so a new window opens where the last one was
 * left.
 */
#include "platform/DeviceOrientation.h"
#include "platform/PhoneWindow.h"
#include "platform/ViewController.h"
#include "support/CaseName.h"

#include <QScreen>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// One rotation case holds the current frame with decorations included, the decoration margins, the
// new contents size, the screen's free area, and the frame expected afterwards.
struct TurnRow {
    const char* name;
    QRect frame;
    QMargins margins;
    QSize size;
    QRect available;
    QRect expected;
};

class Turning : public testing::TestWithParam<TurnRow> { };

TEST_P(Turning, KeepsTheWindowOnScreen)
{
    const TurnRow& row = GetParam();
    // Tracing the first row: the centre of (700,100,390,844) is (895,522), so an 844 x 390 frame
    // about it starts at (895-422, 522-195) = (473,327), which lies inside 1920 x 1080 and needs
    // no clamping.
    EXPECT_EQ(PhoneWindow::turnedFrame(row.frame, row.margins, row.size, row.available), row.expected);
}

const QRect desktop(0, 0, 1920, 1080);
const QMargins noFrame;
// Margins run left, top, right, bottom, giving a 30-pixel title bar and 1-pixel borders.
const QMargins titleBar(1, 30, 1, 1);

// In the right-edge row the centred left would be 1273, which puts the right edge at 2117, so the
// frame moves to 1920-844 = 1076. In the decorations row the 844 x 390 contents become an 846 x
// 421 frame, and its centred left of -227 clamps to 0. In the short-screen row an 844-tall frame
// cannot fit in 700, so its top stays at 0.
INSTANTIATE_TEST_SUITE_P(PhoneWindow, Turning,
    testing::Values(TurnRow { "in the middle it turns about its centre", QRect(700, 100, 390, 844), noFrame,
                        QSize(844, 390), desktop, QRect(473, 327, 844, 390) },
        TurnRow { "near the right edge it moves left to stay whole", QRect(1500, 100, 390, 844), noFrame,
            QSize(844, 390), desktop, QRect(1076, 327, 844, 390) },
        TurnRow { "near the bottom it moves up to stay whole", QRect(700, 600, 844, 390), noFrame,
            QSize(390, 844), desktop, QRect(927, 236, 390, 844) },
        TurnRow { "near the top-left corner it moves right and down", QRect(0, 0, 844, 390), noFrame,
            QSize(390, 844), desktop, QRect(227, 0, 390, 844) },
        TurnRow { "the frame's decorations count", QRect(0, 0, 392, 875), titleBar, QSize(844, 390), desktop,
            QRect(0, 227, 846, 421) },
        TurnRow { "on a screen too short the title bar stays visible", QRect(100, 0, 844, 390), noFrame,
            QSize(390, 844), QRect(0, 0, 1366, 700), QRect(327, 0, 390, 844) },
        TurnRow { "a panel at the top is not covered", QRect(700, 40, 844, 390), noFrame, QSize(390, 844),
            QRect(0, 32, 1920, 1048), QRect(927, 32, 390, 844) },
        TurnRow { "a second screen on the right keeps it there", QRect(2500, 100, 390, 844), noFrame,
            QSize(844, 390), QRect(1920, 0, 1920, 1080), QRect(2273, 327, 844, 390) }),
    RowName());

// The frame lies inside the screen's free area; one too big for it keeps its
// top-left corner (and so its title bar) in view.
void expectOnScreen(const QRect& frame, const QRect& available)
{
    // Each axis is checked on its own, so a frame wider than the screen but short enough must
    // still fit vertically.
    if (frame.width() > available.width())
        EXPECT_EQ(frame.left(), available.left());
    else
        EXPECT_TRUE(frame.left() >= available.left() && frame.right() <= available.right()) << frame.x();
    if (frame.height() > available.height())
        EXPECT_EQ(frame.top(), available.top());
    else
        EXPECT_TRUE(frame.top() >= available.top() && frame.bottom() <= available.bottom()) << frame.y();
}

// Waits for the window system to catch up; the caller checks the outcome with gtest
// (QTRY_* would only return from the test on a failure, and it would pass).
template <typename Check> bool settles(Check check)
{
    return QTest::qWaitFor(check, 3000);
}

// A shown window at the user's portrait size `size`, its frame at `place`.
void showAt(PhoneWindow& window, QSize size, QPoint place)
{
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    window.resize(size);
    window.move(place);
    ASSERT_TRUE(settles([&] { return window.size() == size && window.pos() == place; }))
        << window.size().width() << "x" << window.size().height();
}

TEST(PhoneWindow, TurningNearTheScreensEdgeKeepsTheWindowOnScreen)
{
    PhoneWindow window(new ViewController);
    const QRect available = window.screen()->availableGeometry();
    // Not square and smaller than the screen both ways, so a swap is seen and fits.
    const QSize userSize(450, std::min(available.height(), 620));
    // The window's centre sits at available.right() - 235, so a turned frame at least 470 wide,
    // centred there, would pass the right edge and must be pushed left.
    showAt(window, userSize, QPoint(available.right() - 460, available.top()));
    // The ASSERT inside showAt only returns from the helper, so its failure is checked here to
    // stop the test.
    ASSERT_FALSE(HasFailure());

    // Setting the simulated device orientation is the only thing that turns the window.
    window.device().setValue(Orientation::LandscapeRight);
    ASSERT_TRUE(settles([&] { return window.size() == userSize.transposed(); }))
        << "a turn swaps the user's width and height";
    expectOnScreen(window.frameGeometry(), available);
    // The minimum turns with the window, while the maximum stays unbounded so the user can still
    // resize.
    EXPECT_EQ(window.minimumSize(), PhoneWindow::minimumPortraitSize.transposed());
    EXPECT_EQ(window.maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX)) << "the user can resize it";
    EXPECT_EQ(window.rootViewController()->size(), userSize.transposed());

    window.device().setValue(Orientation::Portrait);
    ASSERT_TRUE(settles([&] { return window.size() == userSize; }));
    expectOnScreen(window.frameGeometry(), available);
    EXPECT_EQ(window.minimumSize(), PhoneWindow::minimumPortraitSize);
}

TEST(PhoneWindow, TurningThereAndBackReturnsTheWindowToItsPlaceAndSize)
{
    PhoneWindow window(new ViewController);
    const QRect available = window.screen()->availableGeometry();
    const QSize userSize(430, 600);
    // Near the left edge, so the landscape frame has to be pushed right to stay whole.
    const QPoint start(available.left() + 40, available.top());
    showAt(window, userSize, start);
    ASSERT_FALSE(HasFailure());

    // Repeated turns must not drift: every return to portrait lands exactly on the starting point.
    for (int turn = 0; turn < 3; ++turn) {
        SCOPED_TRACE(turn);
        window.device().setValue(Orientation::LandscapeRight);
        ASSERT_TRUE(settles([&] { return window.size() == userSize.transposed(); }));
        EXPECT_NE(window.pos(), start) << "pushed right to stay whole";
        window.device().setValue(Orientation::Portrait);
        ASSERT_TRUE(settles([&] { return window.size() == userSize; }));
        EXPECT_EQ(window.pos(), start);
    }

    // Moved by the user while turned, it turns back about its new centre instead.
    window.device().setValue(Orientation::LandscapeRight);
    ASSERT_TRUE(settles([&] { return window.size() == userSize.transposed(); }));
    // A move made after the turn replaces the remembered portrait place, so the next turn centres
    // on the moved frame.
    const QPoint moved = window.pos() + QPoint(60, 30);
    window.move(moved);
    ASSERT_TRUE(settles([&] { return window.pos() == moved; }));
    window.device().setValue(Orientation::Portrait);
    ASSERT_TRUE(settles([&] { return window.size() == userSize; }));
    EXPECT_NE(window.pos(), start);
    // For example, a 600-wide landscape frame moved to x = 500 has its centre at 800, so the
    // 430-wide portrait window should start near 585.
    EXPECT_NEAR(window.geometry().center().x(), QRect(moved, userSize.transposed()).center().x(), 2);

    // Resized by the user while turned: that size, turned back.
    window.device().setValue(Orientation::LandscapeRight);
    ASSERT_TRUE(settles([&] { return window.size() == userSize.transposed(); }));
    // A resize made by the user in landscape becomes the new portrait size with its sides swapped,
    // 420 x 640, cut down to the screen if the screen is smaller.
    window.resize(640, 420);
    ASSERT_TRUE(settles([&] { return window.size() == QSize(640, 420); }));
    window.device().setValue(Orientation::Portrait);
    ASSERT_TRUE(settles([&] { return window.size() == QSize(420, 640).boundedTo(available.size()); }))
        << window.width() << "x" << window.height();
    expectOnScreen(window.frameGeometry(), available);
}

// --- the first size on a screen ---------------------------------------------------------------

struct InitialRow {
    // One first-start case holds the screen's free area, the decoration margins, and the expected
    // contents rectangle without decorations.
    const char* name;
    QRect available;
    QMargins margins;
    QRect expected;
};

class FirstStart : public testing::TestWithParam<InitialRow> { };

TEST_P(FirstStart, OpensAtThePhonesSizeWhereItFitsAndNeverLarger)
{
    const InitialRow& row = GetParam();
    const QRect contents = PhoneWindow::initialGeometry(row.available, row.margins);
    EXPECT_EQ(contents, row.expected);
    // Adding the margins to the contents gives the frame, and the whole frame must lie inside the
    // free area.
    EXPECT_TRUE(row.available.contains(contents.marginsAdded(row.margins))) << "the whole frame is on screen";
}

// In the first row, (1920-390)/2 = 765 and (1040-844)/2 = 98. On the 728-tall laptop the height
// drops to 728 and the top to 0. With the title bar the frame is 392 wide: (1366-392)/2 = 487,
// plus the 1-pixel border, gives 488, and the height of 697 is 728 minus 31.
INSTANTIATE_TEST_SUITE_P(PhoneWindow, FirstStart,
    testing::Values(InitialRow { "a 1920 x 1080 screen with a taskbar gives the phone's size, centred",
                        QRect(0, 0, 1920, 1040), noFrame, QRect(765, 98, 390, 844) },
        InitialRow { "a 1366 x 768 laptop with a taskbar gives a shorter window", QRect(0, 0, 1366, 728),
            noFrame, QRect(488, 0, 390, 728) },
        InitialRow {
            "the title bar counts on a laptop", QRect(0, 0, 1366, 728), titleBar, QRect(488, 30, 390, 697) },
        InitialRow { "a panel at the top of a laptop is left free", QRect(0, 32, 1366, 736), noFrame,
            QRect(488, 32, 390, 736) },
        InitialRow {
            "a second screen on the right", QRect(1920, 0, 1920, 1080), noFrame, QRect(2685, 118, 390, 844) },
        InitialRow {
            "a screen narrower than the phone", QRect(0, 0, 360, 640), noFrame, QRect(0, 0, 360, 640) }),
    RowName());

// --- coming back after a restart ----------------------------------------------------------------

struct RestoreRow {
    // A restore case holds the saved place, if any, the screens now attached, and the expected
    // rectangle; when the saved screen is absent, the first screen in the list is the one used.
    const char* name;
    std::optional<WindowPlace> place;
    QList<ScreenArea> screens;
    QRect expected;
};

class Restoring : public testing::TestWithParam<RestoreRow> { };

TEST_P(Restoring, PutsTheWindowBackOnItsScreenAndWhole)
{
    const RestoreRow& row = GetParam();
    // The margins are zero here, so each expected rect is also the frame.
    EXPECT_EQ(PhoneWindow::restoredGeometry(row.place, row.screens, noFrame), row.expected);
}

// Screens are matched by name, not by position; the monitor sits to the right of the laptop.
const ScreenArea laptop { "eDP-1", QRect(0, 0, 1366, 728) };
const ScreenArea monitor { "HDMI-1", QRect(1366, 0, 1920, 1040) };

// Tracing the partly-off row: (1200,400,400,600) on the 1366 x 728 laptop moves left to 1366-400 =
// 966 and up to 728-600 = 128. In the row with HDMI-1 gone, 700 x 500 first grows to the 600
// minimum height and is then centred at ((1366-700)/2, (728-600)/2) = (333,64).
INSTANTIATE_TEST_SUITE_P(PhoneWindow, Restoring,
    testing::Values(RestoreRow { "nothing kept opens at the first start's size on the primary screen",
                        std::nullopt, { laptop, monitor }, QRect(488, 0, 390, 728) },
        RestoreRow { "the user's place on the primary screen comes back exactly",
            WindowPlace { "eDP-1", QRect(100, 50, 520, 640) }, { laptop, monitor },
            QRect(100, 50, 520, 640) },
        RestoreRow { "the user's place on the second screen comes back there",
            WindowPlace { "HDMI-1", QRect(2000, 100, 1200, 800) }, { laptop, monitor },
            QRect(2000, 100, 1200, 800) },
        RestoreRow { "a place partly off its screen is moved onto it",
            WindowPlace { "eDP-1", QRect(1200, 400, 400, 600) }, { laptop, monitor },
            QRect(966, 128, 400, 600) },
        RestoreRow { "a size larger than its screen now is shortened to fit",
            WindowPlace { "eDP-1", QRect(0, 0, 1400, 900) }, { laptop, monitor }, QRect(0, 0, 1366, 728) },
        RestoreRow { "a size below the minimum grows to it", WindowPlace { "eDP-1", QRect(10, 10, 200, 300) },
            { laptop }, QRect(10, 10, 390, 600) },
        RestoreRow { "with its screen gone it keeps its size in the middle of the primary screen",
            WindowPlace { "HDMI-1", QRect(2000, 100, 700, 500) }, { laptop }, QRect(333, 64, 700, 600) },
        RestoreRow { "with its screen gone and too big it is clamped onto the primary screen",
            WindowPlace { "HDMI-1", QRect(1400, 0, 1900, 1000) }, { laptop }, QRect(0, 0, 1366, 728) }),
    RowName());

TEST(PhoneWindow, APlaceIsKeptUnderItsKeysAndNonsenseIsNone)
{
    QTemporaryDir folder;
    QSettings settings(folder.filePath("window.ini"), QSettings::IniFormat);
    // read gives an empty optional when no place is stored.
    EXPECT_FALSE(WindowPlace::read(settings)) << "nothing kept yet";
    WindowPlace { "HDMI-1", QRect(3, 4, 500, 700) }.write(settings);
    const auto place = WindowPlace::read(settings);
    ASSERT_TRUE(place);
    EXPECT_EQ(place->screenName, "HDMI-1");
    EXPECT_EQ(place->geometry, QRect(3, 4, 500, 700));
    // The geometry is stored as a rect value under geometryKey, so reading the key directly yields
    // the same QRect.
    EXPECT_EQ(settings.value(WindowPlace::geometryKey).toRect(), QRect(3, 4, 500, 700));
    // A value that is not a rect makes read return nothing rather than some default rect.
    settings.setValue(WindowPlace::geometryKey, QStringLiteral("a window"));
    EXPECT_FALSE(WindowPlace::read(settings));
}

TEST(PhoneWindow, TheUsersSizeAndPlaceComeBackAfterARestart)
{
    QTemporaryDir folder;
    const QString file = folder.filePath("window.ini");
    QRect left;
    {
        QSettings settings(file, QSettings::IniFormat);
        PhoneWindow window(new ViewController);
        window.keepPlaceIn(&settings);
        const QRect available = window.screen()->availableGeometry();
        // By the time keepPlaceIn has been called, and before show, the window already has its
        // first-start geometry.
        EXPECT_EQ(window.geometry(), PhoneWindow::initialGeometry(available, QMargins()))
            << "the first start opens at the phone's size, fitted";
        EXPECT_LE(window.height(), available.height());
        showAt(window, QSize(470, 600), available.topLeft() + QPoint(33, 0));
        ASSERT_FALSE(HasFailure());
        // The place expected after a restart is taken while the window is still in portrait.
        left = window.geometry();
        // The preview's turn is no choice of the user's: it is not what comes back.
        window.device().setValue(Orientation::LandscapeRight);
        ASSERT_TRUE(settles([&] { return window.width() > window.height(); }));
    }
    // Two restarts run, so the place that was read back must also be the one saved again.
    for (int restart = 0; restart < 2; ++restart) {
        SCOPED_TRACE(restart);
        QSettings settings(file, QSettings::IniFormat);
        PhoneWindow window(new ViewController);
        window.keepPlaceIn(&settings);
        // The saved place is applied before show, not only once the window appears.
        EXPECT_EQ(window.geometry(), left);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        EXPECT_TRUE(settles([&] { return window.geometry() == left; })) << "and stays there once shown";
    }
}

TEST(PhoneWindow, CannotBeMadeSmallerThanTheMinimum)
{
    PhoneWindow window(new ViewController);
    // The window opens at portraitSize but can be shrunk down to 390 x 600.
    EXPECT_EQ(window.size(), PhoneWindow::portraitSize);
    EXPECT_EQ(window.minimumSize(), QSize(390, 600));
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    window.resize(300, 400);
    // A short fixed wait is used because the size must never become 300 x 400, so there is no
    // state to wait for.
    QTest::qWait(20);
    EXPECT_EQ(window.size(), QSize(390, 600));
    window.resize(700, 650);
    EXPECT_TRUE(settles([&] { return window.size() == QSize(700, 650); })) << "and larger is fine";
    EXPECT_EQ(window.rootViewController()->size(), QSize(700, 650)) << "the screens fill it";
}

TEST(PhoneWindow, TitleCarriesTheVersion)
{
    const QString version = QCoreApplication::applicationVersion();
    // The version is restored right after construction, so the title must be built in the
    // constructor, and the app's version is left as it was found.
    QCoreApplication::setApplicationVersion("9.8.7");
    PhoneWindow window(new ViewController);
    QCoreApplication::setApplicationVersion(version);
    EXPECT_TRUE(window.windowTitle().endsWith(" 9.8.7")) << window.windowTitle().toStdString();
}

} // namespace
