// The walk over a line win's cells, which the window animations run for every shown win: it
// reuses one cell record, so a whole walk should allocate nothing.
#include "AllocationCounter.h"

#include "slotgame/common/models/LineWin.h"

#include <benchmark/benchmark.h>

namespace {

void BM_LineWinWalk(benchmark::State& benchState) {
    common::models::LineWin win;
    win.symbolPositions = {0, 1, 2, 1, 0};
    win.numberOfSymbols(5);
    common::models::LineWinSymbolIterator iterator(win);
    const std::size_t before = bench::allocationCount();
    for (auto _ : benchState) {
        iterator.reset();
        while (iterator.hasNext()) {
            benchmark::DoNotOptimize(iterator.next().floor);
        }
    }
    benchState.counters["allocations_per_walk"] = benchmark::Counter(
        static_cast<double>(bench::allocationCount() - before), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_LineWinWalk);

} // namespace
