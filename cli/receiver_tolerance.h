#pragma once

#include "fraction.h"
#include "register_choice.h"

namespace ubrr {

// Data plus parity bits of one frame.
inline constexpr int kFewestFrameBits = 5;
inline constexpr int kMostFrameBits = 10;
inline constexpr int kDefaultFrameBits = 8;

// The error in percent, actual / wanted - 1, that one end of the link may have
// when nothing is known of the other: half of the receiver's whole window
// (receiver_window.h) on each side. For 8 bits at normal speed the window is
// 144/151 ... 160/153, so -350/151 % ... +350/153 % (about -2.318 % ...
// +2.288 %).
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
