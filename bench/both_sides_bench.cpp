// The largest family with both sides: 4 uncles and aunts with 4 cousins each on the
// father's side and on the mother's, her parents, 6 brothers and sisters, married with
// 5 children. Building its chart and painting it must fit in one frame (16.7 ms at 60 Hz).
#include "chart/ChartBuilder.h"
#include "core/ScenePainter.h"
#include "export/SceneExporter.h"
#include "shell/FamilyFile.h"
#include "support/BenchFamilies.h"

#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>

#include <benchmark/benchmark.h>

namespace {

// The largest family with the mother's parents and four married brothers and sisters
// of hers, each with four children.
QByteArray largestBothSided()
{
    QJsonObject family = QJsonDocument::fromJson(largestFamilyFile).object();
    family.insert("maternal_grandfather", "Gopal Iyer");
    family.insert("maternal_grandmother", "Sita Iyer");
    const auto sibling = [](const char* name, const char* spouse, QStringList children) {
        return QJsonObject { { "name", name }, { "spouse", spouse },
            { "children", QJsonArray::fromStringList(children) } };
    };
    family.insert("mother_siblings",
        QJsonArray { sibling("Lakshmi", "Hari", { "Uma", "Vani", "Wasim", "Xena" }),
            sibling("Ramesh", "Rani", { "Yash", "Zoya", "Aman", "Bina" }),
            sibling("Sudha", "Sunil", { "Charu", "Dhruv", "Esha", "Faiz" }),
            sibling("Tarun", "Tina", { "Gauri", "Hemant", "Inder", "Jaya" }) });
    return QJsonDocument(family).toJson();
}

ChartInput largestInput()
{
    FamilyFileResult result = FamilyFileReader::parse(largestBothSided(), QDir());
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
