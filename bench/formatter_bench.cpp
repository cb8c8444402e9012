// The 15-digit formatter against the C library's "%.15Lg" and the standard
// library's shortest-path std::to_chars, in one run and on the same values, so
// that their ratio holds on a noisy machine.

#include "extended.h"
#include "general_float_text.h"
#include "math_errors.h"
#include "register_result.h"
#include "selector_pairs.h"
#include "selector_tables.h"

#include <benchmark/benchmark.h>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr int kPrecision = 15;

// The values the window formats: the UbrrValue of every pair (a failed one
// stores it too) and the exact error percent of every reachable pair.
std::vector<ubrr::Extended> SelectorValues() {
    std::vector<ubrr::Extended> values;
    for (const SelectorPair& pair : AllSelectorPairs()) {
        ubrr::SelectionState selection;
        selection.CrystalFrequency = ubrr::CrystalTable.value(pair.crystalIndex);
        selection.BaudRate = ubrr::BaudRateTable.value(pair.baudRateIndex);
        try {
            const ubrr::RegisterResult result = ubrr::ComputeRegisterResult(selection);
            values.push_back(ubrr::Multiply(ubrr::Extended::fromDouble(result.ErrorRatio),
                                            ubrr::Extended::fromInt64(100)));
        } catch (const ubrr::EMathError&) {
        }
        values.push_back(ubrr::Extended::fromDouble(selection.UbrrValue));
    }
    return values;
}

// Two digit patterns at every decimal magnitude from 1e-20 to 1e20: fixed and
// scientific layouts, and the formatter's paths for large and small scales.
std::vector<ubrr::Extended> SpreadOfMagnitudes() {
    std::vector<ubrr::Extended> values;
    for (int power = -20; power <= 20; ++power) {
        const double scale = std::pow(10.0, power);
        values.push_back(ubrr::Extended::fromDouble(1.2345678901234567 * scale));
        values.push_back(ubrr::Extended::fromDouble(2.0 / 3.0 * scale));
    }
    return values;
}

// Exact: a 64-bit significand fits a long double on x86-64.
long double ToLongDouble(const ubrr::Extended& value) {
    if (value.kind != ubrr::Extended::Kind::Finite) {
        return value.toDouble();
    }
    const long double magnitude =
        std::ldexp(static_cast<long double>(value.significand), value.exponent);
    return value.negative ? -magnitude : magnitude;
}

void SetItems(benchmark::State& state, std::size_t count) {
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(count));
}

void FormatGeneralFloatText(benchmark::State& state, std::vector<ubrr::Extended> values) {
    for (auto _ : state) {
        for (const ubrr::Extended& value : values) {
            std::string text = ubrr::GeneralFloatText(value, '.');
            benchmark::DoNotOptimize(text);
        }
    }
    SetItems(state, values.size());
}

void FormatSnprintfLongDouble(benchmark::State& state, std::vector<ubrr::Extended> extended) {
    std::vector<long double> values;
    for (const ubrr::Extended& value : extended) {
        values.push_back(ToLongDouble(value));
    }
    char buffer[64];
    for (auto _ : state) {
        for (const long double value : values) {
            std::snprintf(buffer, sizeof buffer, "%.15Lg", value);
            benchmark::DoNotOptimize(buffer);
        }
    }
    SetItems(state, values.size());
}

void FormatToCharsDouble(benchmark::State& state, std::vector<ubrr::Extended> extended) {
    std::vector<double> values;
    for (const ubrr::Extended& value : extended) {
        values.push_back(value.toDouble());
    }
    char buffer[64];
    for (auto _ : state) {
        for (const double value : values) {
            const auto end = std::to_chars(buffer, buffer + sizeof buffer, value,
                                           std::chars_format::general, kPrecision);
            benchmark::DoNotOptimize(end);
            benchmark::DoNotOptimize(buffer);
        }
    }
    SetItems(state, values.size());
}

void RegisterFormatters(const std::string& setName, const std::vector<ubrr::Extended>& values) {
    benchmark::RegisterBenchmark(("Format/" + setName + "/GeneralFloatText").c_str(),
                                 FormatGeneralFloatText, values);
    benchmark::RegisterBenchmark(("Format/" + setName + "/snprintf_Lg").c_str(),
                                 FormatSnprintfLongDouble, values);
    benchmark::RegisterBenchmark(("Format/" + setName + "/to_chars").c_str(), FormatToCharsDouble,
                                 values);
}

const bool kRegistered = [] {
    RegisterFormatters("selector_values", SelectorValues());
    RegisterFormatters("magnitudes", SpreadOfMagnitudes());
    return true;
}();

} // namespace
