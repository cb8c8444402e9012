#pragma once

#include "avr_speed.h"
#include "receiver_tolerance.h"
#include "receiver_window.h"

namespace ubrr {

// The AVR's receiver, from the classic AVR datasheet's receiver analysis (the
// megaAVR 0-series, AVR Dx and XMEGA datasheets publish the same sampling
// scheme): a majority of three samples, its window bounded by the first of
// them, SF, and the middle one, SM (8 and 9 of 16, or 4 and 5 of 8). 8 bits,
// normal speed: 144/151 ... 160/153 (0.9536 ... 1.0458); double speed:
// 24/25 ... 80/77 (0.9600 ... 1.0390).
ReceiverWindow AvrReceiverWindow(int frameBits, SpeedMode mode);

// The datasheets' recommended maximum receiver error, symmetric and tighter
// than the band of EachEndTolerance (receiver_tolerance.h) because real clocks also drift and edges
// are not sharp. 5...10 frame bits: normal speed 3.0, 2.5, 2.0, 2.0, 1.5, 1.5 %; double
// speed 2.5, 2.0, 1.5, 1.5, 1.5, 1.0 %.
ToleranceBounds AvrRecommendedReceiverError(int frameBits, SpeedMode mode);

} // namespace ubrr
