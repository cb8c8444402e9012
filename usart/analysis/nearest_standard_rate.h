#pragma once

#include "fraction.h"

#include <cstdint>
#include <vector>

namespace ubrr {

// The rates covered when none is given: the window's fourteen, then 250k, 500k
// and 1M.
std::vector<std::uint32_t> StandardRates();

struct StandardRateMatch {
    std::uint32_t rate = 0;
    Fraction errorPercent; // (actual / rate - 1) * 100
};

// The standard rate (the list that `ubrr CLOCK` covers) that the actual rate
// is meant to be: the one with the smallest error, and of two equally far
// off the lower. 8000000/208 bit/s (38461.538...) -> 38400, +0.160 %.
StandardRateMatch NearestStandardRate(const Fraction& actualRate);

} // namespace ubrr
