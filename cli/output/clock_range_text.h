#pragma once

#include "clock_tolerance.h"
#include "fraction.h"

#include <string>

namespace ubrr {

// A clock's accuracy and the range it spans, exact, with only the decimals
// the values need: 8 MHz ±2 % -> "±2 % (7840000…8160000 Hz)", with ','
// 14.7456 MHz ±50 ppm -> "±0,005 % (14744862,72…14746337,28 Hz)".
std::string ClockRangeText(const Fraction& clockErrorPercent, const ClockRange& range,
                           char decimalMark);

// A value whose denominator divides 10^6 (a clock error, the Hz of a clock's
// end), exactly, without trailing zeros: 2 -> "2", 1/200 -> "0.005".
std::string ExactDecimalText(const Fraction& value, char decimalMark);

} // namespace ubrr
