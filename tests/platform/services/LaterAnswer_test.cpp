/*
 * Tests answerLater, which takes a QFuture, a context QObject and a callback, and hands the
 * future's result to the callback through the event loop of the context's thread. The cases cover
 * a future that has already finished, which must still be answered later, work finished on another
 * thread, answers in call order, and an answer dropped once its context is destroyed. Each test
 * waits on a flag or optional that the callback sets.
 */
#include "platform/services/LaterAnswer.h"
#include "support/CaseName.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QPromise>
#include <QTest>
#include <QThread>

#include <memory>
#include <optional>
#include <thread>

namespace {

// A future whose work is over before anyone listens: the case where
// QFuture::then(context, ...) would answer inside the call.
QFuture<int> ended(int value)
{
    // Started, given one result and finished before the future is returned, so the work is over
    // before answerLater sees it.
    QPromise<int> promise;
    promise.start();
    promise.addResult(value);
    promise.finish();
    return promise.future();
}

struct Heard {
    std::optional<int> value;
    QThread* thread = nullptr;
};

TEST(LaterAnswer, AnEndedWorksAnswerComesThroughTheEventLoopNotInsideTheCall)
{
    QObject context;
    Heard heard;
    answerLater(ended(41), &context, [&](int value) {
        heard.value = value;
        heard.thread = QThread::currentThread();
    });
    EXPECT_FALSE(heard.value.has_value()) << "answered inside the call";
    ASSERT_TRUE(QTest::qWaitFor([&] { return heard.value.has_value(); }));
    EXPECT_EQ(*heard.value, 41);
    EXPECT_EQ(heard.thread, QCoreApplication::instance()->thread());
}

TEST(LaterAnswer, WorkEndingOnAnotherThreadIsAnsweredOnTheContextsThread)
{
    QObject context;
    QPromise<int> promise;
    promise.start();
    Heard heard;
    answerLater(promise.future(), &context, [&](int value) {
        heard.value = value;
        heard.thread = QThread::currentThread();
    });
    // Finishes the promise off the main thread; join makes sure it is finished before the wait
    // begins.
    std::thread worker([&] {
        promise.addResult(7);
        promise.finish();
    });
    worker.join();
    ASSERT_TRUE(QTest::qWaitFor([&] { return heard.value.has_value(); }));
    EXPECT_EQ(*heard.value, 7);
    EXPECT_EQ(heard.thread, QCoreApplication::instance()->thread());
}

TEST(LaterAnswer, AnswersComeInTheOrderTheCallsWereMade)
{
    QObject context;
    std::vector<int> order;
    // Three already finished futures with values 3, 1, 2; the answers must come in that order, not
    // sorted.
    for (int value : { 3, 1, 2 })
        answerLater(ended(value), &context, [&](int v) { order.push_back(v); });
    ASSERT_TRUE(QTest::qWaitFor([&] { return order.size() == 3; }));
    EXPECT_EQ(order, (std::vector<int> { 3, 1, 2 }));
}

struct GoneRow {
    const char* name;
    bool workEndsFirst; // the work is over before the context goes
};

class LaterAnswerGone : public ::testing::TestWithParam<GoneRow> { };

TEST_P(LaterAnswerGone, NoAnswerReachesAContextThatIsGone)
{
    // Held in a unique_ptr so reset can destroy the context at a chosen moment relative to the
    // promise finishing.
    auto context = std::make_unique<QObject>();
    QPromise<int> promise;
    promise.start();
    bool heard = false;
    answerLater(promise.future(), context.get(), [&](int) { heard = true; });
    // One row destroys the context after the result is in, the other before it.
    if (GetParam().workEndsFirst) {
        promise.addResult(1);
        promise.finish();
        context.reset();
    } else {
        context.reset();
        promise.addResult(1);
        promise.finish();
    }
    // A later answer to a living context: once it is heard, an earlier one would have been.
    QObject living;
    bool sentinel = false;
    answerLater(ended(2), &living, [&](int) { sentinel = true; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return sentinel; }));
    EXPECT_FALSE(heard);
}

INSTANTIATE_TEST_SUITE_P(LaterAnswer, LaterAnswerGone,
    ::testing::Values(GoneRow { "the context goes while the work runs", false },
        GoneRow { "the work ends and the context goes before the answer is delivered", true }),
    RowName());

} // namespace
