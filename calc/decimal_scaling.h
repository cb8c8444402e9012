#pragma once

#include "extended.h"
#include "wide_uint.h"

#include <cstdint>

namespace ubrr {

// Fraction bits kept below the binary point of a scaled value: enough that
// every value in [10^17, 10^19) has more than 64 significant bits, so that
// rounding it to 64 bits knows its round bit exactly.
constexpr int kScaledFractionBits = 10;

// floor(magnitude * 10^power * 2^kScaledFractionBits), and whether the floor
// dropped anything. Exact for every finite positive value; the caller keeps
// the result below 2^100 by its choice of `power`.
struct ScaledValue {
    UInt128 fixed;
    bool inexact;
};
ScaledValue ScaleByPowerOfTen(const Extended& magnitude, std::int32_t power);

} // namespace ubrr
