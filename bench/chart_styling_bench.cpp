// Restyling the chart screen from the swatch strip, and the capture behind "Preview",
// for the largest family the forms allow.
#include "chart/ui/ChartView.h"
#include "chart/ui/TreeFrameViewController.h"
#include "core/ChartCapture.h"
#include "export/ui/CaptureViewController.h"
#include "support/BenchFamilies.h"

#include <benchmark/benchmark.h>

#include <QImage>

#include <memory>

namespace {

std::unique_ptr<TreeFrameViewController> openChart()
{
    auto family = std::make_shared<FamilyDocument>();
    family->record = largestFamily();
    auto chart = std::make_unique<TreeFrameViewController>();
    chart->setFamily(family);
    chart->resize(390, 788);
    chart->loadViewIfNeeded();
    chart->chartView()->resize(390, 788);
    return chart;
}

// One tap on a swatch and the frame that shows it. Mode 0 alternates two pictures,
// mode 1 two colours.
void BM_SwatchTapAndNextFrame(benchmark::State& state)
{
    auto chart = openChart();
    chart->selectIndex = state.range(0);
    QImage frame(390, 788, QImage::Format_ARGB32_Premultiplied);
    int item = 0;
    for (auto _ : state) {
        chart->didSelectItemAtIndex(chart->collectionView(), item);
        chart->chartView()->viewport()->render(&frame);
        benchmark::DoNotOptimize(frame.bits());
        item = 1 - item;
    }
}
BENCHMARK(BM_SwatchTapAndNextFrame)->Arg(0)->Arg(1)->ArgNames({ "colours" })->Unit(benchmark::kMillisecond);

void BM_PreviewCaptureLargestFamily(benchmark::State& state)
{
    auto chart = openChart();
    for (auto _ : state) {
        ChartCapture capture = ChartCapture::take(chart->scene(), chart->selectimageName);
        benchmark::DoNotOptimize(capture.imageC.bits());
    }
}
BENCHMARK(BM_PreviewCaptureLargestFamily)->Unit(benchmark::kMillisecond);

// "Preview" from the tap to the preview screen's first frame: the capture, the new
// screen with its background and chart, and one landscape frame of it.
void BM_PreviewTapToFirstFrame(benchmark::State& state)
{
    auto chart = openChart();
    QImage frame(844, 390, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        const ChartCapture capture = ChartCapture::take(chart->scene(), chart->selectimageName);
        auto preview = std::make_unique<CaptureViewController>();
        preview->setCapture(capture);
        preview->resize(844, 390);
        preview->loadViewIfNeeded();
        preview->render(&frame);
        benchmark::DoNotOptimize(frame.bits());
    }
}
BENCHMARK(BM_PreviewTapToFirstFrame)->Unit(benchmark::kMillisecond);

} // namespace
