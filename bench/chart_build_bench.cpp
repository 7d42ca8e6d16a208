// Building the chart scene: the largest family the forms allow, and long rows of
// brothers and sisters (the build must stay linear in the family's size).
#include "chart/ChartBuilder.h"
#include "support/BenchFamilies.h"

#include <benchmark/benchmark.h>

namespace {

void BM_BuildLargestFamily(benchmark::State& state)
{
    const ChartInput input = ChartInput::fromRecord(largestFamily());
    for (auto _ : state) {
        ChartScene scene = buildChart(input);
        benchmark::DoNotOptimize(scene.views.data());
    }
}
BENCHMARK(BM_BuildLargestFamily)->Unit(benchmark::kMicrosecond);

void BM_BuildManySiblings(benchmark::State& state)
{
    const ChartInput input = ChartInput::fromRecord(coreFamily(int(state.range(0)), 5));
    for (auto _ : state) {
        ChartScene scene = buildChart(input);
        benchmark::DoNotOptimize(scene.views.data());
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_BuildManySiblings)
    ->Arg(1000)
    ->Arg(10000)
    ->Complexity(benchmark::oN)
    ->Unit(benchmark::kMicrosecond);

} // namespace
