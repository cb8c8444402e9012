#pragma once

#include "fraction.h"

#include <cstdint>
#include <vector>

namespace ubrr {

// The rates covered when none is given: the window's fourteen, then 250k, 500k
// and 1M.
std::vector<std::uint32_t> StandardRates();

// The rates decode names a setting's rate after, ascending: StandardRates()
// and the others the field uses (460800, 921600, MIDI's 31250, ESP8266's
// boot 74880, the nRF52 table's 56000, ...; where each comes from is said
// beside it).
std::vector<std::uint32_t> DecodeStandardRates();

struct StandardRateMatch {
    std::uint32_t rate = 0;
    Fraction errorPercent; // (actual / rate - 1) * 100
};

// The standard rate (of DecodeStandardRates) that the actual rate is meant to
// be: the one with the smallest error, and of two equally far off the lower.
// 8000000/208 bit/s (38461.538...) -> 38400, +0.160 %; 14745600/32 bit/s ->
// 460800, 0 %.
StandardRateMatch NearestStandardRate(const Fraction& actualRate);

} // namespace ubrr
