#pragma once

#include "exact_ratio.h"
#include "fraction.h"

#include <cstdint>
#include <optional>

namespace ubrr {

// A clock known only to ±c % (an RC oscillator, a crystal's tolerance): a
// fixed register setting's rate scales with the clock, so its error at the
// clock f(1 + e) is (1 + error)(1 + e) - 1. The error is linear in e and
// every limit an interval, so the two ends e = -c and e = +c decide for the
// whole range.

// (1 + error)(1 + clock), the rate against the one wanted, exact; none on
// overflow.
std::optional<ExactRatio> RateFactorAtClock(const Fraction& errorPercent,
                                            const Fraction& clockErrorPercent);

// The error at a clock off by `clockErrorPercent`, exact: +0.160 % at +2 %
// -> +2.1632 %. None when the exact value outgrows a Fraction.
std::optional<Fraction> ErrorAtClockPercent(const Fraction& errorPercent,
                                            const Fraction& clockErrorPercent);

// -c for c: the clock's slow end.
Fraction Negated(const Fraction& value);

// The clock's two ends, f(1 - c) and f(1 + c), in Hz: 8 MHz ±2 % ->
// 7840000 and 8160000. None beyond a Fraction.
struct ClockRange {
    Fraction lowestHz;
    Fraction highestHz;
};
std::optional<ClockRange> ClockRangeOf(std::uint32_t clockHz, const Fraction& clockErrorPercent);

} // namespace ubrr
