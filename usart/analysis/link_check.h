#pragma once

#include "fraction.h"
#include "receiver_window.h"

#include <optional>

namespace ubrr {

// One direction of a link: a transmitter with error e_tx sending to a
// receiver with error e_rx. The receiver sees the ratio
//   r = (1 + e_tx) / (1 + e_rx)
// of the incoming rate to its own, and reads the data when r lies within its
// window (both ends included). Margins are in percentage points, what is left
// before r leaves the window on each side; a negative margin is the amount by
// which it has left. Clocks known to ±c % widen r to the corners where the
// transmitter's clock is slow and the receiver's fast, and the other way
// round; each margin is taken at its own corner.
struct LinkDirection {
    Fraction ratio;            // at the exact clocks
    Fraction slowMarginPoints; // (r - slowest) * 100, r at the slow corner
    Fraction fastMarginPoints; // (fastest - r) * 100, r at the fast corner
    bool works = false;
};

// Errors in percent, signed. 16 MHz, 115200 bit/s double speed (+325/153 %)
// to an exact peer, 8 bits double speed: r = 625/612 (1.02124), within
// 24/25 ... 80/77, margins +6.124 and +1.772 points. Against a peer at -2 %
// r = 15625/14994 (1.04208), 0.312 points too fast. No value when the errors
// are written so finely that the exact ratio outgrows 128-bit arithmetic.
// The clock errors are the ± of each end's clock, 0 for an exact one.
std::optional<LinkDirection> CheckLinkDirection(const Fraction& transmitterErrorPercent,
                                                const Fraction& receiverErrorPercent,
                                                const ReceiverWindow& receiverWindow,
                                                const Fraction& transmitterClockPercent = {},
                                                const Fraction& receiverClockPercent = {});

// Both directions: ours to the peer's receiver, the peer's to ours.
struct LinkCheck {
    LinkDirection toPeer;
    LinkDirection fromPeer;
};

// One end of a link: its error, its receiver's window and the ± of its
// clock.
struct LinkSide {
    Fraction errorPercent;
    ReceiverWindow window;
    Fraction clockErrorPercent;
};

std::optional<LinkCheck> CheckLink(const LinkSide& ours, const LinkSide& peers);

// The window a peer's datasheet gives in percent, [low %, high %], as ratios
// 1 + low/100 ... 1 + high/100. No value when a bound is below -100 %.
std::optional<ReceiverWindow> WindowFromPercent(const Fraction& lowPercent,
                                                const Fraction& highPercent);

} // namespace ubrr
