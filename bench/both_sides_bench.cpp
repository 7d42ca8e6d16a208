// The largest family with both sides: 4 uncles and aunts with 4 cousins each on the
// father's side and on the mother's, her parents, 6 brothers and sisters, married with
// 5 children. Building its chart and painting it must fit in one frame (16.7 ms at 60 Hz).
#include "chart/ChartBuilder.h"
#include "core/ScenePainter.h"
#include "export/SceneExporter.h"
#include "shell/FamilyFile.h"

#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

namespace {

const QByteArray largestBothSided = R"({
  "self": "Asha Rao", "father": "Vikram Rao", "mother": "Meera Rao",
  "grandfather": "Raghav Rao", "grandmother": "Lata Rao",
  "siblings": ["Kiran", "Dev", "Priya", "Rohan", "Sana", "Vivek"],
  "spouse": "Nikhil", "children": ["Ira", "Om", "Tara", "Neel", "Maya"],
  "uncles": [
    {"name": "Suresh", "spouse": "Sunita", "children": ["Arjun", "Bela", "Chetan", "Diya"]},
    {"name": "Anil", "spouse": "Anita", "children": ["Ravi", "Riya", "Raj", "Rekha"]},
    {"name": "Mohan", "spouse": "Maya", "children": ["Kabir", "Kavya", "Karan", "Kiara"]},
    {"name": "Gita", "spouse": "Gopal", "children": ["Isha", "Ishan", "Ila", "Indu"]}],
  "maternal_grandfather": "Gopal Iyer", "maternal_grandmother": "Sita Iyer",
  "mother_siblings": [
    {"name": "Lakshmi", "spouse": "Hari", "children": ["Uma", "Vani", "Wasim", "Xena"]},
    {"name": "Ramesh", "spouse": "Rani", "children": ["Yash", "Zoya", "Aman", "Bina"]},
    {"name": "Sudha", "spouse": "Sunil", "children": ["Charu", "Dhruv", "Esha", "Faiz"]},
    {"name": "Tarun", "spouse": "Tina", "children": ["Gauri", "Hemant", "Inder", "Jaya"]}]
})";

ChartInput largestInput()
{
    FamilyFileResult result = FamilyFileReader::parse(largestBothSided, QDir());
    return result->chartInput();
}

void BM_BuildLargestBothSidedFamily(benchmark::State& state)
{
    const ChartInput input = largestInput();
    qsizetype views = 0;
    for (auto _ : state) {
        ChartScene scene = buildChart(input);
        views = qsizetype(scene.views.size());
        benchmark::DoNotOptimize(scene.views.data());
    }
    state.counters["views"] = double(views);
}
BENCHMARK(BM_BuildLargestBothSidedFamily)->Unit(benchmark::kMicrosecond);

// What the chart screen does when it opens: build the scene and paint all of it.
void BM_BuildAndPaintLargestBothSidedFamily(benchmark::State& state)
{
    const ChartInput input = largestInput();
    const ChartScene first = buildChart(input);
    QImage image(SceneExporter::outputSize(first, 1.0), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        const ChartScene scene = buildChart(input);
        const QRectF area = SceneExporter::chartArea(scene);
        QPainter painter(&image);
        painter.translate(-area.topLeft());
        ScenePainter::paintBackground(painter, area, scene.background);
        ScenePainter::paintScene(painter, scene, area);
        painter.end();
        benchmark::DoNotOptimize(image.constBits());
    }
    state.counters["width"] = image.width();
    state.counters["height"] = image.height();
}
BENCHMARK(BM_BuildAndPaintLargestBothSidedFamily)->Unit(benchmark::kMillisecond);

} // namespace
