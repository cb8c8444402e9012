#pragma once

#include "fraction.h"
#include "receiver_tolerance.h"

#include <optional>

namespace ubrr {

// What decides the limits for a run: the frame's data plus parity bits (and
// its stop bits, for a receiver tabulated by them), the receiver's sampling
// where the family offers a choice, and a symmetric limit in percent that
// replaces the receiver's when given.
struct ToleranceRule {
    int frameBits = kDefaultFrameBits;
    std::optional<Fraction> ownLimitPercent;
    bool singleSample = false; // one sample a bit (STM32 ONEBIT = 1), not three
    int stopBits = 1;          // 1 or 2, as --frame gives them; 1 with --bits
};

} // namespace ubrr
