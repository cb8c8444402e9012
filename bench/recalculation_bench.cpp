// One recalculation as the window runs it, without the labels' repaint: both
// selector indices applied, the register value computed, the texts built.

#include "allocation_counter.h"
#include "recalculation.h"
#include "selector_pairs.h"

#include <benchmark/benchmark.h>
#include <optional>
#include <string>

namespace {

// Times one recalculation of `pair` an iteration, and reports the heap
// allocations an iteration makes. `reachable` is what the pair must give.
void Recalculate(benchmark::State& state, SelectorPair pair, bool reachable) {
    ubrr::SelectionState selection;
    const std::uint64_t allocationsBefore = AllocationCount();
    for (auto _ : state) {
        benchmark::DoNotOptimize(pair);
        std::optional<ubrr::ResultTexts> texts =
            ubrr::RecalculateTexts(selection, pair.crystalIndex, pair.baudRateIndex, ',');
        if (texts.has_value() != reachable) {
            state.SkipWithError("the pair is not of the kind this benchmark expects");
            return;
        }
        benchmark::DoNotOptimize(texts);
    }
    state.counters["allocs"] =
        benchmark::Counter(static_cast<double>(AllocationCount() - allocationsBefore),
                           benchmark::Counter::kAvgIterations);
}

bool IsReachable(const SelectorPair& pair) {
    ubrr::SelectionState selection;
    return ubrr::RecalculateTexts(selection, pair.crystalIndex, pair.baudRateIndex, ',')
        .has_value();
}

const bool kRegistered = [] {
    for (const SelectorPair& pair : AllSelectorPairs()) {
        const bool reachable = IsReachable(pair);
        const std::string name =
            (reachable ? "Recalculate/" : "RecalculateUnreachable/") + PairName(pair);
        benchmark::RegisterBenchmark(name.c_str(), Recalculate, pair, reachable);
    }
    return true;
}();

} // namespace
