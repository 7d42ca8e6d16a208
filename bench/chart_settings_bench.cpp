// What the chart settings cost `render`: the largest family the forms allow, with long
// names (most captions wrap or shrink under full names) and every person's years, drawn
// and encoded as PNG as the command line does, under each setting. Full names should
// cost no more than a tenth over the written look.
#include "chart/ChartBuilder.h"
#include "export/SceneExporter.h"
#include "shell/FamilyFile.h"
#include "support/BenchFamilies.h"

#include <QBuffer>

#include <benchmark/benchmark.h>

namespace {

// The n-th person: a long name and years.
QString fields(int n)
{
    static const char* const given[] = { "Elizabeth Alexandra", "Albert Frederick", "Lakshmi",
        "Wolfeschlegelsteinhausen", "Margaret Rose", "Anne Elizabeth Alice" };
    static const char* const surname[] = { "Mountbatten-Windsor", "Ramaswamy", "Bowes-Lyon", "Rao" };
    return QStringLiteral(R"("name": "%1 %2", "born": "%3", "died": "12 MAR %4")")
        .arg(QLatin1String(given[n % 6]), QLatin1String(surname[n % 4]))
        .arg(1850 + n)
        .arg(1920 + n);
}

// The same family with long names and everyone's years.
QByteArray longNamedFamily()
{
    int n = 0;
    auto person = [&n] { return u'{' + fields(n++) + u'}'; };
    auto list = [&](int count) {
        QStringList people;
        for (int i = 0; i < count; ++i)
            people << person();
        return u'[' + people.join(QStringLiteral(", ")) + u']';
    };
    QStringList uncles;
    for (int j = 0; j < 4; ++j) {
        const QString self = fields(n++);
        const QString spouse = person();
        uncles << QStringLiteral(R"({%1, "spouse": %2, "children": %3})").arg(self, spouse, list(4));
    }
    const QString self = person(), father = person(), mother = person(), grandFather = person(),
                  grandMother = person(), siblings = list(6), spouse = person(), children = list(5);
    return QStringLiteral(R"({"self": %1, "father": %2, "mother": %3, "grandfather": %4, "grandmother": %5,
        "siblings": %6, "spouse": %7, "children": %8, "uncles": [%9]})")
        .arg(self, father, mother, grandFather, grandMother, siblings, spouse, children, uncles.join(u','))
        .toUtf8();
}

// render's work after reading the family: the chart with its years, drawn and encoded.
// Arguments: the family (0 as written, 1 long names), full names, life years, photo buttons.
void BM_RenderLargestFamily(benchmark::State& state)
{
    const FamilyFileResult family
        = FamilyFileReader::parse(state.range(0) != 0 ? longNamedFamily() : largestFamilyFile, QDir());
    if (!family) {
        state.SkipWithError(family.error().message.toStdString().c_str());
        return;
    }
    const ChartSettings settings { state.range(1) != 0, state.range(2) != 0, state.range(3) != 0 };
    qint64 bytes = 0;
    for (auto _ : state) {
        ChartScene scene = buildChart(family->chartInput());
        family->family.putLifeYearsInto(scene);
        scene.settings = settings;
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        (void)SceneExporter::exportTo(&buffer, ExportFormat::Png, scene);
        bytes = buffer.size();
    }
    state.counters["bytes"] = double(bytes);
}
BENCHMARK(BM_RenderLargestFamily)
    ->ArgNames({ "long", "full", "years", "buttons" })
    ->Args({ 0, 0, 0, 1 })
    ->Args({ 0, 1, 0, 1 })
    ->Args({ 1, 0, 0, 1 })
    ->Args({ 1, 1, 0, 1 })
    ->Args({ 1, 0, 1, 1 })
    ->Args({ 1, 1, 1, 1 })
    ->Args({ 0, 0, 0, 0 })
    ->Unit(benchmark::kMillisecond);

// The drawing alone (no encoding), where the settings' work shows undiluted.
void BM_PaintLargestFamily(benchmark::State& state)
{
    const FamilyFileResult family
        = FamilyFileReader::parse(state.range(0) != 0 ? longNamedFamily() : largestFamilyFile, QDir());
    ChartScene scene = buildChart(family->chartInput());
    family->family.putLifeYearsInto(scene);
    scene.settings = ChartSettings { state.range(1) != 0, state.range(2) != 0, true };
    for (auto _ : state) {
        const Result<QImage> image = SceneExporter::renderImage(scene);
        benchmark::DoNotOptimize(image.ok());
    }
}
BENCHMARK(BM_PaintLargestFamily)
    ->ArgNames({ "long", "full", "years" })
    ->Args({ 0, 0, 0 })
    ->Args({ 0, 1, 0 })
    ->Args({ 1, 0, 0 })
    ->Args({ 1, 1, 0 })
    ->Args({ 1, 1, 1 })
    ->Unit(benchmark::kMillisecond);

// Ten thousand brothers and sisters, each with a birth and a death: far past what the
// forms hold, so the dates' own cost shows.
QByteArray tenThousandDatedSiblings()
{
    QStringList siblings;
    for (int n = 0; n < 10000; ++n)
        siblings << u'{' + fields(n) + u'}';
    return QStringLiteral(R"({"self": {%1}, "father": "Vikram", "siblings": [%2]})")
        .arg(fields(10000), siblings.join(u','))
        .toUtf8();
}

// Reading a family file whose people all have dates (each given for its person's name and
// place), building the chart and putting everyone's years into their captions: what
// `render --life-years` does before drawing. Argument: 0 the largest family, 1 ten thousand siblings.
void BM_ReadAndDateFamily(benchmark::State& state)
{
    const QByteArray json = state.range(0) != 0 ? tenThousandDatedSiblings() : longNamedFamily();
    qsizetype captions = 0;
    for (auto _ : state) {
        const FamilyFileResult family = FamilyFileReader::parse(json, QDir());
        if (!family) {
            state.SkipWithError(family.error().message.toStdString().c_str());
            return;
        }
        ChartScene scene = buildChart(family->chartInput());
        family->family.putLifeYearsInto(scene);
        captions = 0;
        for (const SceneView& view : scene.views)
            captions += view.years.isEmpty() ? 0 : 1;
    }
    state.counters["captions with years"] = double(captions);
}
BENCHMARK(BM_ReadAndDateFamily)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace
