// The preview's picture of the screen: drawing it at the phone's three pixels a
// point, saving it into the album (how long the main thread is held and how long
// until the file is stored), and the memory a 10,000-sibling chart takes to draw.
#include "support/BenchFamilies.h"

#include "export/CustomPhotoAlbum.h"
#include "export/ExportExecutor.h"
#include "export/PreviewScreenImage.h"
#include "platform/services/DesktopPhotoLibrary.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <chrono>
#include <optional>

namespace {

const QSizeF landscape(844, 390);

ChartCapture captureOf(
    const FamilyRecord& record, const QString& background = QStringLiteral("background_three.png"))
{
    ChartInput input = ChartInput::fromRecord(record);
    input.selectimageName = background;
    auto scene = std::make_shared<ChartScene>(buildChart(input));
    ChartCapture capture;
    capture.scene = scene;
    capture.imageName = background;
    // The capture's own pixel budget decides its scale; 1.0 where the chart fits.
    const Result<QImage> image = ExportExecutor::run(ExportJob::toImage(scene, 1.0, false));
    if (image) {
        capture.imageC = *image;
    } else {
        capture.scale = 0.1;
        capture.imageC
            = ExportExecutor::run(ExportJob::toImage(scene, capture.scale, false)).valueOr(QImage());
    }
    return capture;
}

qint64 currentResident()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong() * 1024;
    }
    return 0;
}

void BM_DrawScreenImage(benchmark::State& state, const FamilyRecord& record)
{
    const ChartCapture capture = captureOf(record);
    const QRectF frame(QPointF(0, 0), landscape);
    qint64 extra = 0;
    qint64 pictureBytes = 0;
    for (auto _ : state) {
        const qint64 before = currentResident();
        QImage image = PreviewScreenImage::render(capture, landscape, frame);
        // Measured while the picture is still held: what drawing it keeps resident.
        extra = std::max(extra, currentResident() - before);
        pictureBytes = image.sizeInBytes();
        benchmark::DoNotOptimize(image);
    }
    state.counters["resident_growth_MB"] = double(extra) / (1024 * 1024);
    state.counters["picture_MB"] = double(pictureBytes) / (1024 * 1024);
    state.counters["pixel_budget_MB"] = 2532.0 * 1170 * 4 / (1024 * 1024);
    state.counters["views"] = double(capture.scene->views.size());
}

void BM_DrawScreenImageLargestFamily(benchmark::State& state)
{
    BM_DrawScreenImage(state, largestFamily());
}
BENCHMARK(BM_DrawScreenImageLargestFamily)->Unit(benchmark::kMillisecond);

void BM_DrawScreenImageTenThousandSiblings(benchmark::State& state)
{
    BM_DrawScreenImage(state, coreFamily(10'000, 0));
}
BENCHMARK(BM_DrawScreenImageTenThousandSiblings)->Unit(benchmark::kMillisecond)->Iterations(3);

// Save as the preview does it: the screen image handed to the album, which writes
// it on the library's worker. Measured: the time until the PNG is in the album;
// the longest the main thread was held by the call is a counter.
void BM_SaveScreenImage(benchmark::State& state)
{
    const ChartCapture capture = captureOf(largestFamily());
    const QImage image = PreviewScreenImage::render(capture, landscape, QRectF(QPointF(0, 0), landscape));
    QTemporaryDir pictures;
    DesktopPhotoLibrary library(pictures.path());
    CustomPhotoAlbum album(library);
    while (!album.assetCollection())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);

    double longestBlockedMs = 0;
    for (auto _ : state) {
        std::optional<bool> stored;
        QElapsedTimer clock;
        clock.start();
        album.saveWithImage(image, [&](const PhotoLibraryOutcome& outcome) { stored = outcome.ok(); });
        longestBlockedMs = std::max(longestBlockedMs, clock.nsecsElapsed() / 1e6);
        while (!stored)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
        state.SetIterationTime(clock.nsecsElapsed() / 1e9);
        if (!*stored)
            state.SkipWithError("the image was not stored");
    }
    state.counters["main_thread_blocked_ms"] = longestBlockedMs;
    state.counters["files"]
        = double(QDir(pictures.path() + QStringLiteral("/Kinvora Tree")).entryList(QDir::Files).size());
}
BENCHMARK(BM_SaveScreenImage)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace
