#pragma once

#include "wide_uint.h"

#include <cstdint>
#include <string>

namespace ubrr {

// An exact rational number, (-1)^negative * magnitude / denominator. The
// register arithmetic keeps every quantity exact this way, so that no printed
// digit depends on a binary rounding.
struct Fraction {
    bool negative = false;
    UInt128 magnitude = 0;
    std::uint64_t denominator = 1;
};

// The sign of a - b.
int Compare(const Fraction& a, const Fraction& b);

// The sign of |a| - |b|.
int CompareMagnitudes(const Fraction& a, const Fraction& b);

// The sign of |a| / |aScale| - |b| / |bScale|, for scales that are not zero:
// which of two errors uses the smaller share of its own limit. Exact for any
// magnitude times denominator below 2^128.
int CompareShares(const Fraction& a, const Fraction& aScale, const Fraction& b,
                  const Fraction& bScale);

// Fixed-point decimal text with `places` decimals, an exact half rounding away
// from zero. A value that rounds to zero has no sign; with `plusSign` a
// positive one starts with '+'. The rounded value times 10^places must fit
// 63 bits, far more than any rate or percentage here needs. With ',' and 3 places: 125000/13 ->
// "9615,385", -1/8 -> "-0,125", -1/3000 -> "0,000".
std::string FixedPointText(const Fraction& value, int places, char decimalMark,
                           bool plusSign = false);

} // namespace ubrr
