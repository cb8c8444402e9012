#pragma once

#include "fraction.h"
#include "receiver_window.h"

namespace ubrr {

// Data plus parity bits of one frame.
inline constexpr int kFewestFrameBits = 5;
inline constexpr int kMostFrameBits = 10;
inline constexpr int kDefaultFrameBits = 8;

// Error limits in percent of actual / wanted - 1.
struct ToleranceBounds {
    Fraction lowestPercent;
    Fraction highestPercent;
};

// The error each end of a link may have when nothing is known of the other
// but that it uses the same frame and mode: the largest symmetric ±e for
// which two ends anywhere within it still link (link_check.h). Ends at +e and
// -e give the receiver r = (1 + e) / (1 - e) or its inverse, so e is the
// smaller of (w_hi - 1) / (w_hi + 1) and (1 - w_lo) / (1 + w_lo) for the
// window [w_lo, w_hi] (receiver_window.h), cut down to the thousandth of a
// percent every limit is printed with, so that the printed limit is the one
// judged by. 8 bits, normal speed: 160/153 gives 7/313 (2.2364 %), 144/151
// gives 7/295 (2.3728 %), so ±2.236 %.
ToleranceBounds EachEndTolerance(const ReceiverWindow& window);

// -percent ... +percent.
ToleranceBounds SymmetricBounds(const Fraction& percent);

// Whether errorPercent lies within the bounds, both ends included.
bool WithinTolerance(const ToleranceBounds& bounds, const Fraction& errorPercent);

} // namespace ubrr
