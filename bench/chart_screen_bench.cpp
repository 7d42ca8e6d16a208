// Opening the chart screen for the largest family the forms allow: build plus first paint.
#include "chart/ui/ChartView.h"
#include "chart/ui/TreeFrameViewController.h"
#include "support/BenchFamilies.h"

#include <benchmark/benchmark.h>

#include <QImage>

namespace {

// The input's four lists are copied straight into a new controller, sized to the 390x788 frame
// used below; the caller owns the returned controller.
TreeFrameViewController* largestFamilyChart()
{
    const ChartInput input = ChartInput::fromRecord(largestFamily());
    auto* chart = new TreeFrameViewController;
    chart->kinvoraArr = input.kinvoraArr;
    chart->fatherSibling = input.fatherSibling;
    chart->sibling = input.sibling;
    chart->child = input.child;
    chart->resize(390, 788);
    return chart;
}

// Every iteration builds, loads and paints a fresh controller, so each timing covers a full first
// open; only the frame image is reused across iterations.
void BM_OpenChartScreenLargestFamily(benchmark::State& state)
{
    QImage frame(390, 788, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        std::unique_ptr<TreeFrameViewController> chart(largestFamilyChart());
        chart->loadViewIfNeeded();
        // The chart view is resized to the frame's size so that its viewport covers the whole
        // image it renders into.
        chart->chartView()->resize(390, 788);
        chart->chartView()->viewport()->render(&frame);
        benchmark::DoNotOptimize(frame.bits());
    }
}
BENCHMARK(BM_OpenChartScreenLargestFamily)->Unit(benchmark::kMicrosecond);

} // namespace
