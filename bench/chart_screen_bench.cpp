// Opening the chart screen for the largest family the forms allow: build plus first paint.
#include "chart/ui/ChartView.h"
#include "chart/ui/TreeFrameViewController.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>

namespace {

TreeFrameViewController* largestFamilyChart()
{
    auto* chart = new TreeFrameViewController;
    chart->kinvoraArr = { "Self", "Father", "", "Mother", "Grandfather", "Grandmother" };
    for (int i = 0; i < 6; ++i)
        chart->kinvoraArr << QStringLiteral("Sibling %1").arg(i);
    chart->kinvoraArr << "" << "Spouse";
    for (int i = 0; i < 5; ++i)
        chart->kinvoraArr << QStringLiteral("Child %1").arg(i);
    chart->kinvoraArr << "";
    chart->sibling = 6;
    chart->child = 5;
    for (int u = 0; u < 4; ++u)
        chart->fatherSibling << QStringList { QStringLiteral("Uncle %1").arg(u), "", QStringLiteral("Aunt %1").arg(u),
            "Cousin a", "Cousin b", "Cousin c", "Cousin d" };
    chart->resize(390, 788);
    return chart;
}

void BM_OpenChartScreenLargestFamily(benchmark::State& state)
{
    QImage frame(390, 788, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        std::unique_ptr<TreeFrameViewController> chart(largestFamilyChart());
        chart->loadViewIfNeeded();
        chart->chartView()->resize(390, 788);
        chart->chartView()->viewport()->render(&frame);
        benchmark::DoNotOptimize(frame.bits());
    }
}
BENCHMARK(BM_OpenChartScreenLargestFamily)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
