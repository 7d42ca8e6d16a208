// Drawing the largest chart the forms allow versus encoding it as PNG: painting
// must cost less than the encoding, which decides how long `render` takes.
#include "chart/ChartBuilder.h"
#include "core/ScenePainter.h"
#include "export/PngEncoder.h"
#include "export/SceneExporter.h"
#include "shell/FamilyFile.h"
#include "support/BenchFamilies.h"

#include <QBuffer>
#include <QImageWriter>
#include <QPainter>

#include <benchmark/benchmark.h>

namespace {

ChartScene largestScene(const QString& background = QStringLiteral("90A4AE"))
{
    FamilyFileResult result = FamilyFileReader::parse(largestFamilyFile, QDir());
    ChartInput input = result->chartInput();
    input.selectimageName = background;
    return buildChart(input);
}

QImage blankImage(const ChartScene& scene, double scale)
{
    return QImage(SceneExporter::outputSize(scene, scale), QImage::Format_RGB32);
}

void paint(QImage& image, const ChartScene& scene, double scale)
{
    const QRectF area = SceneExporter::chartArea(scene);
    QPainter painter(&image);
    painter.scale(scale, scale);
    painter.translate(-area.topLeft());
    ScenePainter::paintBackground(painter, area, scene.background);
    ScenePainter::paintScene(painter, scene, area);
}

void setCounters(benchmark::State& state, const QImage& image)
{
    state.counters["width"] = image.width();
    state.counters["height"] = image.height();
}

// Background colour and chart, into a ready image: what the screen and the
// capture pay for a full paint.
void BM_PaintLargestFamily(benchmark::State& state)
{
    const double scale = double(state.range(0));
    const ChartScene scene = largestScene();
    QImage image = blankImage(scene, scale);
    for (auto _ : state) {
        paint(image, scene, scale);
        benchmark::DoNotOptimize(image.constBits());
    }
    setCounters(state, image);
}
BENCHMARK(BM_PaintLargestFamily)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

// The same with a background picture, drawn from its vectors at the output's size.
void BM_PaintLargestFamilyOnPicture(benchmark::State& state)
{
    const double scale = double(state.range(0));
    const ChartScene scene = largestScene(QStringLiteral("background_two.png"));
    QImage image = blankImage(scene, scale);
    for (auto _ : state) {
        paint(image, scene, scale);
        benchmark::DoNotOptimize(image.constBits());
    }
    setCounters(state, image);
}
BENCHMARK(BM_PaintLargestFamilyOnPicture)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

// The PNG encoding of that image with the exporter's settings.
void BM_EncodeLargestFamilyPng(benchmark::State& state)
{
    const double scale = double(state.range(0));
    const ChartScene scene = largestScene();
    QImage image = blankImage(scene, scale);
    paint(image, scene, scale);
    qint64 bytes = 0;
    for (auto _ : state) {
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        (void)SceneExporter::writePng(&buffer, image);
        bytes = buffer.size();
    }
    setCounters(state, image);
    state.counters["bytes"] = double(bytes);
}
BENCHMARK(BM_EncodeLargestFamilyPng)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->UseRealTime();

// Qt's general PNG writer, for comparison: quality -1 is its default, 100 stores
// without compression, 85 is zlib's fastest level.
void BM_EncodeLargestFamilyPngQuality(benchmark::State& state)
{
    const ChartScene scene = largestScene();
    QImage image = blankImage(scene, 1.0);
    paint(image, scene, 1.0);
    qint64 bytes = 0;
    for (auto _ : state) {
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        QImageWriter writer(&buffer, "png");
        writer.setQuality(int(state.range(0)));
        writer.write(image);
        bytes = buffer.size();
    }
    state.counters["bytes"] = double(bytes);
}
BENCHMARK(BM_EncodeLargestFamilyPngQuality)->Arg(-1)->Arg(100)->Arg(85)->Unit(benchmark::kMillisecond);

// The encoder alone, with the number of bands given.
void BM_EncodeLargestFamilyPngEncoder(benchmark::State& state)
{
    const double scale = double(state.range(0));
    const ChartScene scene = largestScene();
    QImage image = blankImage(scene, scale);
    paint(image, scene, scale);
    qint64 bytes = 0;
    for (auto _ : state)
        bytes = PngEncoder::encode(image, int(state.range(1))).size();
    state.counters["bytes"] = double(bytes);
}
// One band (a single core) against one per core.
BENCHMARK(BM_EncodeLargestFamilyPngEncoder)
    ->Args({ 1, 1 })
    ->Args({ 1, 0 })
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// What `render` does with a built chart: drawing in strips while other cores
// compress the strips already drawn.
void BM_ExportLargestFamilyPng(benchmark::State& state)
{
    const double scale = double(state.range(0));
    const ChartScene scene = largestScene();
    qint64 bytes = 0;
    for (auto _ : state) {
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        (void)SceneExporter::exportTo(&buffer, SceneExporter::Format::Png, scene, scale);
        bytes = buffer.size();
    }
    state.counters["bytes"] = double(bytes);
}
BENCHMARK(BM_ExportLargestFamilyPng)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->UseRealTime();

// Everything `render` does after start-up: read, build, paint, encode.
void BM_RenderLargestFamilyToPng(benchmark::State& state)
{
    for (auto _ : state) {
        FamilyFileResult result = FamilyFileReader::parse(largestFamilyFile, QDir());
        const ChartScene scene = buildChart(result->chartInput());
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        (void)SceneExporter::exportTo(&buffer, SceneExporter::Format::Png, scene, 1.0);
        benchmark::DoNotOptimize(buffer.data().constData());
    }
}
BENCHMARK(BM_RenderLargestFamilyToPng)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
