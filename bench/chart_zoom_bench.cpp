// Zooming and resizing the chart screen with the largest family the forms allow: each step
// is what a user waits for between two frames (the view placed again and the visible part
// painted), so each should stay within one frame (16.7 ms).
#include "chart/ui/ChartView.h"
#include "chart/ui/TreeFrameViewController.h"
#include "core/BackgroundCatalog.h"
#include "support/BenchFamilies.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>

#include <memory>

namespace {

// Shown (offscreen), so a resize reaches the screen's layout and the view as in the app.
std::unique_ptr<TreeFrameViewController> shownLargestFamilyChart(const QString& background)
{
    const ChartInput input = ChartInput::fromRecord(largestFamily());
    auto chart = std::make_unique<TreeFrameViewController>();
    chart->kinvoraArr = input.kinvoraArr;
    chart->fatherSibling = input.fatherSibling;
    chart->sibling = input.sibling;
    chart->child = input.child;
    chart->selectimageName = background;
    chart->resize(390, 788);
    chart->loadViewIfNeeded();
    chart->show();
    QApplication::processEvents();
    return chart;
}

QString backgroundOf(int arg)
{
    return arg == 0 ? BackgroundCatalog::initialChoice : BackgroundCatalog::pictureNames().value(1);
}

void paint(ChartView* view, QImage& frame)
{
    // A backdrop drawn in the background for the new size lands here, as in the event loop.
    QApplication::sendPostedEvents();
    if (frame.size() != view->viewport()->size())
        frame = QImage(view->viewport()->size(), QImage::Format_ARGB32_Premultiplied);
    view->viewport()->render(&frame);
    benchmark::DoNotOptimize(frame.constBits());
}

// One Ctrl++ or Ctrl+- (in turn, so the zoom stays near the opening one) and the repaint.
// Arg: 0 the initial colour behind the chart, 1 a background picture (redrawn per size).
void BM_ZoomStepLargestFamily(benchmark::State& state)
{
    auto chart = shownLargestFamilyChart(backgroundOf(static_cast<int>(state.range(0))));
    ChartView* view = chart->chartView();
    QImage frame;
    paint(view, frame);
    bool in = true;
    for (auto _ : state) {
        in ? view->zoomIn() : view->zoomOut();
        in = !in;
        paint(view, frame);
    }
    state.counters["zoom"] = view->zoom();
}
BENCHMARK(BM_ZoomStepLargestFamily)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// A pinch or a Ctrl+wheel turn: every step a zoom the screen has not shown yet, so nothing
// drawn for an earlier size can be reused. Arg: background as above.
void BM_NewZoomLevelLargestFamily(benchmark::State& state)
{
    auto chart = shownLargestFamilyChart(backgroundOf(static_cast<int>(state.range(0))));
    ChartView* view = chart->chartView();
    QImage frame;
    paint(view, frame);
    const double start = view->zoom();
    int step = 0;
    for (auto _ : state) {
        // Up and down over a range of more than a thousand distinct levels.
        view->setZoom(start * (1.0 + 0.0007 * (step % 1500)));
        ++step;
        paint(view, frame);
    }
}
BENCHMARK(BM_NewZoomLevelLargestFamily)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The window resized between a phone's size and a desktop's, with the layout, the view
// placed again (fitted, or the user's zoom kept on its middle) and the repaint.
// Args: background as above; 0 the opening view, 1 a user's zoom.
void BM_ResizeChartScreenLargestFamily(benchmark::State& state)
{
    auto chart = shownLargestFamilyChart(backgroundOf(static_cast<int>(state.range(0))));
    ChartView* view = chart->chartView();
    if (state.range(1) == 1)
        view->setZoom(1.0);
    QImage frame;
    paint(view, frame);
    const QSize sizes[] = { QSize(1200, 800), QSize(390, 788) };
    int next = 0;
    for (auto _ : state) {
        chart->resize(sizes[next]);
        next = 1 - next;
        QApplication::sendPostedEvents(); // the layout's request, as the event loop would
        paint(view, frame);
    }
    state.counters["zoom"] = view->zoom();
}
BENCHMARK(BM_ResizeChartScreenLargestFamily)
    ->Args({ 0, 0 })
    ->Args({ 0, 1 })
    ->Args({ 1, 0 })
    ->Args({ 1, 1 })
    ->Unit(benchmark::kMillisecond);

} // namespace
