#pragma once

#include "fraction.h"

#include <cstdint>

namespace ubrr {

struct StandardRateMatch {
    std::uint32_t rate = 0;
    Fraction errorPercent; // (actual / rate - 1) * 100
};

// The standard rate (the list that `ubrr CLOCK` covers) that the actual rate
// is meant to be: the one with the smallest error, and of two equally far
// off the lower. 8000000/208 bit/s (38461.538...) -> 38400, +0.160 %.
StandardRateMatch NearestStandardRate(const Fraction& actualRate);

} // namespace ubrr
