// What a photo costs: decoding and scaling a camera JPEG when it is chosen, the
// step from the crop's "Choose" to the chart on screen, and painting a chart whose
// every box has a photo.
#include "chart/ChartBuilder.h"
#include "chart/ui/ChartView.h"
#include "chart/ui/PhotoImport.h"
#include "chart/ui/TreeFrameViewController.h"
#include "core/PhotoReader.h"
#include "core/ScenePainter.h"
#include "platform/CropViewController.h"
#include "support/BenchFamilies.h"
#include "support/fakes/FakeImagePickerController.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <map>

namespace {

// A camera-like JPEG (gradients and fine noise, so the decoder has real work) of
// `megapixels` at 4:3, written once per size.
QString cameraJpeg(int megapixels)
{
    static QTemporaryDir dir;
    static std::map<int, QString> written;
    if (auto it = written.find(megapixels); it != written.end())
        return it->second;
    const int width = megapixels == 48 ? 8000 : 4000;
    const int height = width * 3 / 4;
    QImage image(width, height, QImage::Format_RGB32);
    QPainter painter(&image);
    QLinearGradient gradient(0, 0, width, height);
    gradient.setColorAt(0, QColor(0xFF, 0x98, 0x00));
    gradient.setColorAt(1, QColor(0x3F, 0x51, 0xB5));
    painter.fillRect(image.rect(), gradient);
    painter.end();
    QRandomGenerator random(7);
    for (int y = 0; y < height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; x += 3)
            line[x] ^= random.generate() & 0x0F0F0F;
    }
    const QString path = dir.filePath(QStringLiteral("camera%1.jpg").arg(megapixels));
    image.save(path, "JPEG", 90);
    written[megapixels] = path;
    return path;
}

// The app's path: the whole picture for the crop step, then the chosen square as the box's photo.
void BM_DecodeForCropStep(benchmark::State& state)
{
    const QString path = cameraJpeg(int(state.range(0)));
    QSize decoded;
    for (auto _ : state) {
        Result<DecodedPhoto> photo
            = PhotoReader::decode(path, PhotoReadOptions { false, PhotoReader::cropSourceSide, nullptr });
        if (!photo) {
            state.SkipWithError(photo.error().toStdString().c_str());
            return;
        }
        decoded = photo->image.size();
        benchmark::DoNotOptimize(photo->image.constBits());
    }
    state.counters["width"] = decoded.width();
    state.counters["height"] = decoded.height();
}
BENCHMARK(BM_DecodeForCropStep)->Arg(12)->Arg(48)->Unit(benchmark::kMillisecond);

// The command line's path: the centred square, decoded straight at the box's size.
void BM_DecodeSquareForBox(benchmark::State& state)
{
    const QString path = cameraJpeg(int(state.range(0)));
    for (auto _ : state) {
        Result<QImage> photo = PhotoReader::read(path, PhotoReader::boxSide);
        if (!photo) {
            state.SkipWithError(photo.error().toStdString().c_str());
            return;
        }
        benchmark::DoNotOptimize(photo->constBits());
    }
}
BENCHMARK(BM_DecodeSquareForBox)->Arg(12)->Arg(48)->Unit(benchmark::kMillisecond);

TreeFrameViewController* largestFamilyChart()
{
    auto family = std::make_shared<FamilyDocument>();
    family->record = largestFamily();
    auto* chart = new TreeFrameViewController;
    chart->setFamily(family);
    chart->resize(390, 788);
    chart->loadViewIfNeeded();
    chart->chartView()->resize(390, 788);
    return chart;
}

// From the crop step's "Choose" (the crop of a 12-megapixel photo's picture) until
// the chart's screen has painted it.
void BM_ChooseUntilShownOnChart(benchmark::State& state)
{
    const Result<DecodedPhoto> picture = PhotoReader::decode(
        cameraJpeg(12), PhotoReadOptions { false, PhotoReader::cropSourceSide, nullptr });
    if (!picture) {
        state.SkipWithError(picture.error().toStdString().c_str());
        return;
    }
    CropViewController crop;
    crop.setImage(picture->image);
    std::unique_ptr<TreeFrameViewController> chart(largestFamilyChart());
    auto fake = std::make_unique<FakeImagePickerController>();
    FakeImagePickerController* picker = fake.get();
    chart->photoImport()->setPicker(std::move(fake));
    const qint64 user = 71;
    QImage frame(390, 788, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        chart->photoImport()->importFromLibrary(user);
        picker->finishWithImage(crop.croppedImage(PhotoReader::boxSide));
        chart->chartView()->viewport()->render(&frame);
        benchmark::DoNotOptimize(frame.constBits());
    }
}
BENCHMARK(BM_ChooseUntilShownOnChart)->Unit(benchmark::kMillisecond);

ChartScene largestSceneWithPhotos()
{
    ChartScene scene = buildChart(ChartInput::fromRecord(largestFamily()));
    int n = 0;
    for (SceneView& view : scene.views) {
        if (view.kind != ViewKind::Button)
            continue;
        QImage photo(PhotoReader::boxSide, PhotoReader::boxSide, QImage::Format_RGB32);
        photo.fill(QColor::fromHsv((n++ * 37) % 360, 160, 220));
        view.photo = photo;
    }
    return scene;
}

// The chart screen's visible part, every box with a photo, at the fitted zoom and at the chart's own size.
void BM_PaintVisibleChartWithPhotos(benchmark::State& state)
{
    std::unique_ptr<TreeFrameViewController> chart(largestFamilyChart());
    ChartScene& scene = const_cast<ChartScene&>(chart->scene());
    scene.views = largestSceneWithPhotos().views;
    if (state.range(0) == 1)
        chart->chartView()->setZoom(1.0);
    QImage frame(390, 788, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        chart->chartView()->viewport()->render(&frame);
        benchmark::DoNotOptimize(frame.constBits());
    }
    int photos = 0;
    for (const SceneView& view : scene.views)
        photos += !view.photo.isNull();
    state.counters["photos"] = photos;
}
BENCHMARK(BM_PaintVisibleChartWithPhotos)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The whole chart with photos at the chart's size (the capture's paint).
void BM_PaintWholeChartWithPhotos(benchmark::State& state)
{
    const ChartScene scene = largestSceneWithPhotos();
    const QRectF area = scene.frame.normalized();
    QImage image(area.size().toSize(), QImage::Format_RGB32);
    for (auto _ : state) {
        QPainter painter(&image);
        painter.translate(-area.topLeft());
        ScenePainter::paintScene(painter, scene, area);
        painter.end();
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_PaintWholeChartWithPhotos)->Unit(benchmark::kMillisecond);

} // namespace
