#include "platform/DeviceOrientation.h"
#include "platform/PhoneWindow.h"
#include "platform/ViewController.h"
#include "support/CaseName.h"

#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

namespace {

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
    EXPECT_EQ(PhoneWindow::turnedFrame(row.frame, row.margins, row.size, row.available), row.expected);
}

const QRect desktop(0, 0, 1920, 1080);
const QMargins noFrame;
const QMargins titleBar(1, 30, 1, 1);

INSTANTIATE_TEST_SUITE_P(PhoneWindow, Turning,
    testing::Values(
        TurnRow { "in the middle it turns about its centre", QRect(700, 100, 390, 844), noFrame, QSize(844, 390),
            desktop, QRect(473, 327, 844, 390) },
        TurnRow { "near the right edge it moves left to stay whole", QRect(1500, 100, 390, 844), noFrame,
            QSize(844, 390), desktop, QRect(1076, 327, 844, 390) },
        TurnRow { "near the bottom it moves up to stay whole", QRect(700, 600, 844, 390), noFrame, QSize(390, 844),
            desktop, QRect(927, 236, 390, 844) },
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
    if (frame.width() > available.width())
        EXPECT_EQ(frame.left(), available.left());
    else
        EXPECT_TRUE(frame.left() >= available.left() && frame.right() <= available.right()) << frame.x();
    if (frame.height() > available.height())
        EXPECT_EQ(frame.top(), available.top());
    else
        EXPECT_TRUE(frame.top() >= available.top() && frame.bottom() <= available.bottom()) << frame.y();
}

TEST(PhoneWindow, TurningNearTheScreensEdgeKeepsTheWindowOnScreen)
{
    PhoneWindow window(new ViewController);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const QRect available = window.screen()->availableGeometry();
    window.move(available.right() - 400, available.top());
    QTRY_COMPARE(window.pos(), QPoint(available.right() - 400, available.top()));

    window.device().setValue(Orientation::LandscapeRight);
    QTRY_COMPARE(window.size(), QSize(844, 390));
    expectOnScreen(window.frameGeometry(), available);
    EXPECT_EQ(window.minimumSize(), window.maximumSize()) << "the user cannot resize it";
    EXPECT_EQ(window.rootViewController()->size(), QSize(844, 390));

    window.device().setValue(Orientation::Portrait);
    QTRY_COMPARE(window.size(), QSize(390, 844));
    expectOnScreen(window.frameGeometry(), available);
    EXPECT_EQ(window.minimumSize(), window.maximumSize());
}

TEST(PhoneWindow, TurningThereAndBackReturnsTheWindowToItsPlace)
{
    PhoneWindow window(new ViewController);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const QRect available = window.screen()->availableGeometry();
    // Near the left edge, so the landscape frame has to be pushed right to stay whole.
    const QPoint start(available.left() + 40, available.top());
    window.move(start);
    QTRY_COMPARE(window.pos(), start);

    for (int turn = 0; turn < 3; ++turn) {
        SCOPED_TRACE(turn);
        window.device().setValue(Orientation::LandscapeRight);
        QTRY_COMPARE(window.size(), QSize(844, 390));
        window.device().setValue(Orientation::Portrait);
        QTRY_COMPARE(window.size(), QSize(390, 844));
        EXPECT_EQ(window.pos(), start);
    }

    // Moved by the user while turned, it turns back about its new centre instead.
    window.device().setValue(Orientation::LandscapeRight);
    QTRY_COMPARE(window.size(), QSize(844, 390));
    const QPoint moved = window.pos() + QPoint(60, 30);
    window.move(moved);
    QTRY_COMPARE(window.pos(), moved);
    window.device().setValue(Orientation::Portrait);
    QTRY_COMPARE(window.size(), QSize(390, 844));
    EXPECT_NE(window.pos(), start);
    EXPECT_NEAR(window.geometry().center().x(), QRect(moved, QSize(844, 390)).center().x(), 2);
}

TEST(PhoneWindow, TitleCarriesTheVersion)
{
    const QString version = QCoreApplication::applicationVersion();
    QCoreApplication::setApplicationVersion("9.8.7");
    PhoneWindow window(new ViewController);
    QCoreApplication::setApplicationVersion(version);
    EXPECT_TRUE(window.windowTitle().endsWith(" 9.8.7")) << window.windowTitle().toStdString();
}

} // namespace
