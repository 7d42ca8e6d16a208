// What choosing the language adds to a start: reading the user's preferred languages,
// and loading the chosen language's catalogues (the app's, built in, and Qt's from the
// system) in place of the previous ones. English loads none.
#include "platform/services/AppLanguage.h"

#include <QString>

#include <benchmark/benchmark.h>

namespace {

void BM_ResolveFromTheSystem(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(AppLanguage::resolve(QString(), AppLanguage::systemLanguages()));
}
BENCHMARK(BM_ResolveFromTheSystem);

void BM_UseLanguage(benchmark::State& state, const char* code)
{
    const QString language = QString::fromLatin1(code);
    for (auto _ : state) {
        benchmark::DoNotOptimize(AppLanguage::use(language));
        state.PauseTiming();
        AppLanguage::use(QStringLiteral("en"));
        state.ResumeTiming();
    }
}
BENCHMARK_CAPTURE(BM_UseLanguage, english, "en")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_UseLanguage, german, "de")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_UseLanguage, arabic, "ar")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_UseLanguage, simplified_chinese, "zh_CN")->Unit(benchmark::kMicrosecond);

} // namespace
