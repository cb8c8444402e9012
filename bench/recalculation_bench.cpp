// One recalculation as the window runs it, without the labels' repaint: both
// selector indices applied, the register value computed, the texts built.

#include "allocation_counter.h"
#include "math_errors.h"
#include "register_result.h"
#include "result_texts.h"
#include "selector_pairs.h"
#include "selector_tables.h"

#include <benchmark/benchmark.h>

namespace {

void ApplyPair(ubrr::SelectionState& selection, const SelectorPair& pair) {
    selection.CrystalFrequency =
        ubrr::ApplySelection(ubrr::CrystalTable, pair.crystalIndex, selection.CrystalFrequency);
    selection.BaudRate =
        ubrr::ApplySelection(ubrr::BaudRateTable, pair.baudRateIndex, selection.BaudRate);
}

// Times `recalculate` after both selections are applied, as one iteration, and
// reports the heap allocations an iteration makes. `recalculate` returns
// whether the pair behaved as its benchmark expects.
template <typename Recalculation>
void MeasureRecalculation(benchmark::State& state, SelectorPair pair, Recalculation recalculate) {
    ubrr::SelectionState selection;
    const std::uint64_t allocationsBefore = AllocationCount();
    for (auto _ : state) {
        benchmark::DoNotOptimize(pair);
        ApplyPair(selection, pair);
        if (!recalculate(selection)) {
            state.SkipWithError("the pair is not of the kind this benchmark expects");
            return;
        }
    }
    state.counters["allocs"] =
        benchmark::Counter(static_cast<double>(AllocationCount() - allocationsBefore),
                           benchmark::Counter::kAvgIterations);
}

void Recalculate(benchmark::State& state, SelectorPair pair) {
    MeasureRecalculation(state, pair, [](ubrr::SelectionState& selection) {
        const ubrr::RegisterResult result = ubrr::ComputeRegisterResult(selection);
        ubrr::ResultTexts texts =
            ubrr::FormatResultTexts(result.UbrrValue, result.ErrorRatio, result.RegisterValue, ',');
        benchmark::DoNotOptimize(texts);
        return true;
    });
}

// The failure path of an unreachable pair: the computation throws, and the
// window's handler catches it.
void RecalculateUnreachable(benchmark::State& state, SelectorPair pair) {
    MeasureRecalculation(state, pair, [](ubrr::SelectionState& selection) {
        try {
            ubrr::ComputeRegisterResult(selection);
            return false;
        } catch (const ubrr::EMathError&) {
            benchmark::DoNotOptimize(selection);
            return true;
        }
    });
}

bool IsReachable(const SelectorPair& pair) {
    ubrr::SelectionState selection;
    ApplyPair(selection, pair);
    try {
        ubrr::ComputeRegisterResult(selection);
        return true;
    } catch (const ubrr::EMathError&) {
        return false;
    }
}

const bool kRegistered = [] {
    for (const SelectorPair& pair : AllSelectorPairs()) {
        if (IsReachable(pair)) {
            benchmark::RegisterBenchmark(("Recalculate/" + PairName(pair)).c_str(), Recalculate,
                                         pair);
        } else {
            benchmark::RegisterBenchmark(("RecalculateUnreachable/" + PairName(pair)).c_str(),
                                         RecalculateUnreachable, pair);
        }
    }
    return true;
}();

} // namespace
