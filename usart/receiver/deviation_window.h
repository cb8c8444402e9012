#pragma once

#include "fraction.h"
#include "receiver_window.h"

namespace ubrr {

// The receiver window of a vendor that publishes one tolerance figure, the
// largest total deviation of the incoming rate from the receiver's own in
// either direction, rather than the sampling scheme: the ratios
// 1 - percent / 100 ... 1 + percent / 100. The manuals ask for a total
// deviation below the figure; the window's ends are the figure itself.
// 3.75 % gives 77/80 ... 83/80 (0.9625 ... 1.0375).
ReceiverWindow WindowOfDeviation(const Fraction& percent);

} // namespace ubrr
