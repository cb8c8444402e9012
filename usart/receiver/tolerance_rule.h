#pragma once

#include "fraction.h"
#include "receiver_tolerance.h"

#include <optional>

namespace ubrr {

// A receiver window as a user gives it, measured or published elsewhere: its
// edges in percent as given, for the texts, and the same as rate ratios.
struct GivenWindow {
    ToleranceBounds percent;
    ReceiverWindow ratios;
};

// What decides the limits for a run: the frame's data plus parity bits (and
// its stop bits, for a receiver tabulated by them), the receiver's sampling
// where the family offers a choice, a symmetric limit in percent that
// replaces the receiver's when given, and a window that replaces our
// receiver's model when given.
struct ToleranceRule {
    int frameBits = kDefaultFrameBits;
    std::optional<Fraction> ownLimitPercent;
    bool singleSample = false; // one sample a bit (STM32 ONEBIT = 1), not three
    int stopBits = 1;          // 1 or 2, as --frame gives them; 1 with --bits
    std::optional<GivenWindow> ownWindow = std::nullopt; // replaces our receiver's model
};

} // namespace ubrr
