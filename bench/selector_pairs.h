#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Every combination of a crystal entry and a baud-rate entry, as the window's
// two selectors can report them.
struct SelectorPair {
    std::int32_t crystalIndex;
    std::int32_t baudRateIndex;
};

// All 126 pairs, crystal by crystal.
std::vector<SelectorPair> AllSelectorPairs();

// "<Hz>/<bit/s>", e.g. "9600000/28800": a benchmark name without spaces or commas.
std::string PairName(const SelectorPair& pair);
