#include "platform/FontWarmUp.h"
#include "support/CaseName.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QStringList>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <future>
#include <memory>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

namespace {

// Runs `work` on a thread of its own, so a warm-up that never ends fails the test
// instead of hanging it (the process ends: the stuck thread cannot be joined).
template <class Work> void finishesSoon(const char* what, Work work)
{
    auto done = std::make_shared<std::promise<void>>();
    std::future<void> finished = done->get_future();
    std::thread([work, done] {
        work();
        done->set_value();
    }).detach();
    if (finished.wait_for(std::chrono::seconds(20)) != std::future_status::ready) {
        std::fprintf(stderr, "FontWarmUp: %s never ended\n", what);
        std::fflush(stderr);
        std::_Exit(1);
    }
}

// What the main thread does with the warm-up, in order.
enum class Step { ApplicationReady, UseFonts, Wait };

struct SequenceRow {
    const char* name;
    std::vector<Step> steps;
};

class FontWarmUpSequence : public testing::TestWithParam<SequenceRow> { };

// However the main thread goes on (fonts used while the database fills, the program
// ending before the application was ready), the warm-up ends and never blocks it.
TEST_P(FontWarmUpSequence, EndsWithoutHoldingTheMainThread)
{
    auto warmUp = std::make_unique<FontWarmUp>();
    for (Step step : GetParam().steps) {
        switch (step) {
        case Step::ApplicationReady:
            warmUp->applicationReady();
            break;
        case Step::UseFonts:
            EXPECT_FALSE(QFontDatabase::families().isEmpty());
            EXPECT_GT(QFontMetrics(QFont(QStringLiteral("Noto Sans"), 16)).height(), 0);
            break;
        case Step::Wait:
            finishesSoon("wait()", [warmUp = warmUp.get()] { warmUp->wait(); });
            break;
        }
    }
    finishesSoon("its end", [warmUp = warmUp.release()] { delete warmUp; });
}

INSTANTIATE_TEST_SUITE_P(MainThread, FontWarmUpSequence,
    testing::Values(SequenceRow { "the app starts and ends", { Step::ApplicationReady, Step::Wait } },
        SequenceRow { "fonts are used while the database fills",
            { Step::ApplicationReady, Step::UseFonts, Step::Wait, Step::UseFonts } },
        SequenceRow { "the program ends before the application was ready", { Step::Wait } },
        SequenceRow {
            "ready after the end changes nothing", { Step::Wait, Step::ApplicationReady, Step::Wait } },
        SequenceRow { "left without waiting", { Step::ApplicationReady } },
        SequenceRow { "never told anything", {} }),
    RowName());

} // namespace
