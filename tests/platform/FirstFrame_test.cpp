#include "platform/FirstFrame.h"

#include <QTest>
#include <QWidget>

#include <memory>

#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;

// A screen that counts its frames.
class Screen : public QWidget {
public:
    int frames = 0;

protected:
    void paintEvent(QPaintEvent*) override { ++frames; }
};

TEST(FirstFrame, WorkWaitsForTheFirstPaintAndRunsOnce)
{
    Screen screen;
    screen.resize(200, 100);
    int runs = 0;
    int framesBefore = -1;
    // Not by the time limit: only the frame can start it here.
    FirstFrame::then(
        &screen,
        [&] {
            ++runs;
            framesBefore = screen.frames;
        },
        1h);
    QTest::qWait(20);
    EXPECT_EQ(runs, 0) << "nothing before the screen is painted";

    screen.show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return runs > 0; }, 5000));
    EXPECT_GE(framesBefore, 1) << "the frame came first";
    // More frames: still once.
    screen.repaint();
    screen.update();
    QTest::qWait(50);
    EXPECT_EQ(runs, 1);
}

TEST(FirstFrame, AScreenNeverPaintedStillGetsItsWorkDoneInTime)
{
    QWidget screen; // never shown, as a window started minimised
    int runs = 0;
    FirstFrame::then(
        &screen, [&] { ++runs; }, 30ms);
    ASSERT_TRUE(QTest::qWaitFor([&] { return runs > 0; }, 5000));
    // Shown later: its first frame does not run it again.
    screen.show();
    QTest::qWait(50);
    EXPECT_EQ(runs, 1);
}

TEST(FirstFrame, WorkWithoutATimeLimitWaitsForThePaintHoweverLongItTakes)
{
    Screen screen;
    screen.resize(200, 100);
    int runs = 0;
    FirstFrame::whenPainted(&screen, [&] { ++runs; });
    // Well past the usual limit, nothing: a start-up measured this way is never cut short.
    QTest::qWait(700);
    EXPECT_EQ(runs, 0);
    screen.show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return runs > 0; }, 5000));
    screen.repaint();
    QTest::qWait(50);
    EXPECT_EQ(runs, 1);
}

TEST(FirstFrame, WorkForAScreenThatIsGoneNeverRuns)
{
    auto screen = std::make_unique<QWidget>();
    int runs = 0;
    FirstFrame::then(
        screen.get(), [&] { ++runs; }, 30ms);
    screen->show();
    screen.reset();
    QTest::qWait(100);
    EXPECT_EQ(runs, 0);
}

} // namespace
