#pragma once

#include "fraction.h"

#include <cstdint>

namespace ubrr {

// (actual / wanted - 1) * 100, in lowest terms, the error as datasheets give
// it: 2000000/17 bit/s against 115200 -> +325/153 % (+2.124 %). The actual
// rate's denominator times `wanted` must fit 64 bits, as it does for every
// register setting of the USART families here.
Fraction RateErrorPercent(const Fraction& actualRate, std::uint32_t wanted);

} // namespace ubrr
