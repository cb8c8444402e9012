#pragma once

#include "fraction.h"
#include "register_choice.h"

namespace ubrr {

// Data plus parity bits of one frame.
inline constexpr int kFewestFrameBits = 5;
inline constexpr int kMostFrameBits = 10;
inline constexpr int kDefaultFrameBits = 8;

// The error in percent, actual / wanted - 1, that one end of the link may have.
// A receiver taking S samples a bit and the majority of samples SF and SM
// accepts an actual/wanted ratio between
//   R_slow = (D+1)S / (S-1 + DS + SF)  and  R_fast = (D+2)S / ((D+1)S + SM)
// for D frame bits; each end of the link gets half of that margin. S is the
// divisor (16 or 8), SF and SM are the samples at the middle of the bit (8 and
// 9, or 4 and 5). For 8 bits at normal speed: R_slow = 144/151, R_fast =
// 160/153, so -350/151 % ... +350/153 % (about -2.318 % ... +2.288 %).
struct ToleranceBounds {
    Fraction lowestPercent;
    Fraction highestPercent;
};

ToleranceBounds ReceiverTolerance(int frameBits, SpeedMode mode);

// The datasheets' recommended maximum receiver error, symmetric and tighter
// than the half margin above because real clocks also drift and edges are
// not sharp. 5...10 frame bits: normal speed 3.0, 2.5, 2.0, 2.0, 1.5, 1.5 %;
// double speed 2.5, 2.0, 1.5, 1.5, 1.5, 1.0 %.
ToleranceBounds RecommendedReceiverError(int frameBits, SpeedMode mode);

// -percent ... +percent.
ToleranceBounds SymmetricBounds(const Fraction& percent);

// Whether errorPercent lies within the bounds, both ends included.
bool WithinTolerance(const ToleranceBounds& bounds, const Fraction& errorPercent);

} // namespace ubrr
