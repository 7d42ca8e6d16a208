/*
 * Checks ExportRunner::start, which takes a job and a context object and later calls back with the
 * job's result. runAndWait runs one job, checks that the callback did not fire inside start, and
 * spins the event loop until it does. It records the result and the thread the callback ran on.
 * The cases compare the runner's pictures with ones drawn directly, and also check answer order,
 * recovery after a failure, and silence once the context is gone.
 */
#include "core/ChartCapture.h"
#include "export/ExportRunner.h"
#include "export/PreviewScreenImage.h"

#include <QCoreApplication>
#include <QObject>
#include <QTest>
#include <QThread>

#include <gtest/gtest.h>

#include <memory>
#include <optional>

namespace {

// One box left of the middle and above it, in a frame away from the origin: a picture
// drawn from the wrong corner or at the wrong scale misses it.
std::shared_ptr<const ChartScene> offsetScene()
{
    auto scene = std::make_shared<ChartScene>();
    scene->frame = QRectF(40, 30, 300, 200);
    scene->scrollContentSize = QSizeF(300, 200);
    scene->background = QStringLiteral("#607D8B");
    SceneView box;
    box.center = QPointF(120, 90);
    box.size = QSizeF(60, 60);
    scene->views = { box };
    return scene;
}

struct Answer {
    // Empty until the callback runs; thread records where the callback ran.
    std::optional<Result<QImage>> outcome;
    QThread* thread = nullptr;
};

Answer runAndWait(ExportJob job)
{
    QObject context;
    Answer answer;
    ExportRunner::start(std::move(job), &context, [&answer](const Result<QImage>& outcome) {
        answer.outcome = outcome;
        answer.thread = QThread::currentThread();
    });
    EXPECT_FALSE(answer.outcome) << "never inside the call that started it";
    // qWaitFor processes events while it waits, so an answer queued to this thread can be
    // delivered. It gives up after its default timeout.
    EXPECT_TRUE(QTest::qWaitFor([&] { return answer.outcome.has_value(); }));
    return answer;
}

TEST(ExportRunner, TheCaptureIsThePreviewsPictureHandedBackOnTheWindowsThread)
{
    const auto scene = offsetScene();
    const ExportJob job = ExportJob::toCapture(scene);
    EXPECT_EQ(job.scale, 1.0);
    const Answer answer = runAndWait(job);
    ASSERT_TRUE(answer.outcome && answer.outcome->ok());
    EXPECT_EQ(answer.thread, QCoreApplication::instance()->thread());
    const QImage drawn = **answer.outcome;
    EXPECT_EQ(drawn, ChartCapture::take(*scene, scene->background).imageC);
    EXPECT_EQ(drawn.size(), QSize(300, 200));
    // In scene terms the box spans x 90 to 150 and y 60 to 120. Measured from the frame's corner
    // (40,30) that is x 50 to 110 and y 30 to 90, which contains (80,60), while (250,150) lies
    // outside it.
    EXPECT_EQ(drawn.pixelColor(80, 60).alpha(), 255) << "the box, from the frame's corner";
    EXPECT_EQ(drawn.pixelColor(250, 150).alpha(), 0) << "nothing behind the chart";
}

TEST(ExportRunner, ThePreviewScreenIsTheSamePictureTheScreenWouldMake)
{
    ChartCapture capture = ChartCapture::take(*offsetScene(), QStringLiteral("#8D6E63"));
    const QSizeF root(390, 844);
    const QRectF frame(0, 100, 390, 600);
    const Answer answer = runAndWait(ExportJob::toPreviewScreen(capture, root, frame));
    ASSERT_TRUE(answer.outcome && answer.outcome->ok());
    EXPECT_EQ(**answer.outcome, PreviewScreenImage::render(capture, root, frame));

    // A preview shown from a picture alone still makes its picture.
    capture.scene.reset();
    const Answer alone = runAndWait(ExportJob::toPreviewScreen(capture, root, frame));
    ASSERT_TRUE(alone.outcome && alone.outcome->ok());
    EXPECT_EQ(**alone.outcome, PreviewScreenImage::render(capture, root, frame));
}

TEST(ExportRunner, AFailedJobIsReportedAndTheNextOneStillRuns)
{
    const Answer failed = runAndWait(ExportJob::toImage(nullptr));
    ASSERT_TRUE(failed.outcome);
    EXPECT_FALSE(failed.outcome->ok());
    EXPECT_FALSE(failed.outcome->error().isEmpty());

    const Answer drawn = runAndWait(ExportJob::toImage(offsetScene(), 0.5));
    ASSERT_TRUE(drawn.outcome && drawn.outcome->ok());
    EXPECT_EQ((*drawn.outcome)->size(), QSize(150, 100));
}

TEST(ExportRunner, JobsAnswerInTheOrderTheyWereStarted)
{
    QObject context;
    QList<int> widths;
    for (double scale : { 3.0, 0.25, 1.0, 2.0 })
        ExportRunner::start(ExportJob::toImage(offsetScene(), scale), &context,
            [&widths](const Result<QImage>& image) { widths.append(image ? image->width() : -1); });
    ASSERT_TRUE(QTest::qWaitFor([&] { return widths.size() == 4; }));
    // Scales 3.0, 0.25, 1.0 and 2.0 on the 300-wide frame give these widths, in start order; a
    // failed job would add -1 instead.
    EXPECT_EQ(widths, (QList<int> { 900, 75, 300, 600 }));
}

TEST(ExportRunner, NoAnswerReachesAContextThatIsGone)
{
    bool answered = false;
    {
        QObject context;
        ExportRunner::start(ExportJob::toImage(offsetScene(), 2.0), &context,
            [&answered](const Result<QImage>&) { answered = true; });
    }
    // The job is waited for and pending events are processed, so an answer on its way would have
    // arrived before the check.
    ExportRunner::waitForDone();
    QCoreApplication::processEvents();
    QTest::qWait(50);
    EXPECT_FALSE(answered);
}

} // namespace
