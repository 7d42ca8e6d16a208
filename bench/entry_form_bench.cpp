// The entry form at 10,000 brother/sister rows: a full reload and a scroll to the end.
#include "entry/ui/FirstViewController.h"
#include "platform/TableView.h"

#include <benchmark/benchmark.h>

#include <QScrollBar>

namespace {

// The caller owns the returned form; it is shown before the rows are added, so each addition goes
// into a visible table.
FirstViewController* makeForm(int siblings)
{
    auto* form = new FirstViewController;
    form->resize(390, 844);
    form->loadViewIfNeeded();
    form->show();
    for (int i = 0; i < siblings; ++i)
        form->addSiblingCell();
    return form;
}

// Only the reload is timed: the 10,000 rows are built once before the loop.
void BM_ReloadAt10000Rows(benchmark::State& state)
{
    std::unique_ptr<FirstViewController> form(makeForm(10000));
    for (auto _ : state)
        form->tableView()->reloadData();
    // The counter reports what the table actually holds in section 0, not just the siblings
    // requested.
    state.counters["rows"] = form->tableView()->numberOfRows(0);
}
BENCHMARK(BM_ReloadAt10000Rows)->Unit(benchmark::kMicrosecond);

void BM_ScrollToEndAt10000Rows(benchmark::State& state)
{
    std::unique_ptr<FirstViewController> form(makeForm(10000));
    TableView* table = form->tableView();
    const int lastRow = table->numberOfRows(0) - 1;
    for (auto _ : state) {
        // The view is reset to the top on each pass so that every scroll crosses the whole table
        // instead of being a no-op after the first.
        table->verticalScrollBar()->setValue(0);
        table->scrollToRow({ 0, lastRow });
    }
}
BENCHMARK(BM_ScrollToEndAt10000Rows)->Unit(benchmark::kMicrosecond);

// Rows pile up, one per iteration, so the table grows past 10,000 as the benchmark runs.
void BM_AddSiblingRowAt10000Rows(benchmark::State& state)
{
    std::unique_ptr<FirstViewController> form(makeForm(10000));
    for (auto _ : state)
        form->addSiblingCell();
}
BENCHMARK(BM_AddSiblingRowAt10000Rows)->Unit(benchmark::kMicrosecond);

} // namespace
