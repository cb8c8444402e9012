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

void ReportAllocations(benchmark::State& state, std::uint64_t before) {
    state.counters["allocs"] = benchmark::Counter(static_cast<double>(AllocationCount() - before),
                                                  benchmark::Counter::kAvgIterations);
}

void Recalculate(benchmark::State& state, SelectorPair pair) {
    ubrr::SelectionState selection;
    const std::uint64_t allocationsBefore = AllocationCount();
    for (auto _ : state) {
        benchmark::DoNotOptimize(pair);
        ApplyPair(selection, pair);
        const ubrr::RegisterResult result = ubrr::ComputeRegisterResult(selection);
        ubrr::ResultTexts texts =
            ubrr::FormatResultTexts(result.UbrrValue, result.ErrorRatio, result.RegisterValue, ',');
        benchmark::DoNotOptimize(texts);
    }
    ReportAllocations(state, allocationsBefore);
}

// The failure path of an unreachable pair: the computation throws, and the
// window's handler catches it.
void RecalculateUnreachable(benchmark::State& state, SelectorPair pair) {
    ubrr::SelectionState selection;
    const std::uint64_t allocationsBefore = AllocationCount();
    for (auto _ : state) {
        benchmark::DoNotOptimize(pair);
        ApplyPair(selection, pair);
        try {
            ubrr::ComputeRegisterResult(selection);
            state.SkipWithError("the pair was expected to be unreachable");
            return;
        } catch (const ubrr::EMathError&) {
            benchmark::DoNotOptimize(selection);
        }
    }
    ReportAllocations(state, allocationsBefore);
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
