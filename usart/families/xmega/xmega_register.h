#pragma once

#include "avr_speed.h"
#include "fraction.h"
#include "step_divider.h"

#include <cstdint>
#include <vector>

namespace ubrr {

// The XMEGA baud-rate generator: BSEL (12 bits) and BSCALE (-7...7).
//   BSCALE >= 0: f / (2^BSCALE * S * (BSEL + 1))
//   BSCALE <  0: f / (S * (2^BSCALE * BSEL + 1))
//   synchronous master: f / (2 * (BSEL + 1)), below f / 2, so BSEL >= 1.
// The XMEGA manual's rules for a valid pair:
//  - with BSEL 0, BSCALE must be 0 (BSCALE k with BSEL 0 is written as
//    BSCALE 0 with BSEL 2^k - 1);
//  - 2^|BSCALE| is at most half the clock cycles of a frame (USART,
//    "Fractional Baud Rate Generation"): the fractional counting spreads its
//    error over the frame, so a finer fraction needs a longer frame. The
//    frame is the one in use, counted as the receiver sees it: start bit,
//    D data and parity bits, first stop bit, D + 2 bits of S samples, each
//    sample 2^BSCALE * BSEL + 1 cycles for a negative BSCALE, so
//    2^(2|BSCALE|+1) <= (D + 2) S (BSEL + 2^|BSCALE|); for BSCALE >= 0 it
//    always holds. Normal speed, D = 8: BSCALE -7 needs BSEL >= 77; D = 5:
//    -7 needs 165, -6 10. Double speed, D = 8: -7 needs 282, -6 39; D = 5:
//    -7 458, -6 83, -5 5.
inline constexpr int kSmallestBscale = -7;
inline constexpr int kLargestBscale = 7;
inline constexpr std::uint32_t kLargestBsel = 4095;

struct XmegaSetting {
    std::uint32_t bsel = 0;
    int bscale = 0;
};

// The valid pairs of one BSCALE for frames of `frameBits` data and parity
// bits, as a divider:
//   BSCALE k >= 0: steps = BSEL + 1 of 2^k * S cycles;
//   BSCALE -k:     steps = BSEL + 2^k of S cycles on a clock scaled by 2^k.
StepDivider XmegaDivider(std::uint32_t clockHz, int bscale, SpeedMode mode, int frameBits);
std::uint64_t StepsOfXmegaSetting(const XmegaSetting& setting);

// The asynchronous rate of a pair, valid or not.
Fraction XmegaRate(std::uint32_t clockHz, const XmegaSetting& setting, SpeedMode mode);

// Whether the pair satisfies the rules above for the frame.
bool IsValidXmegaSetting(const XmegaSetting& setting, SpeedMode mode, int frameBits);

struct XmegaChoice {
    XmegaSetting setting;
    Fraction rate; // bit/s
};

// The valid pair for the frame whose rate lies closest to `baud`. Of pairs
// equally far
// off, the slower rate; of pairs with the same rate, the smaller |BSCALE|,
// then the non-negative one: fewer fractional corrections and a wider margin
// to the frame rule, as the manual itself writes BSCALE 0 for BSCALE k with
// BSEL 0. 32 MHz, 115200 bit/s, normal speed: BSCALE -6 BSEL 1047 and
// BSCALE -7 BSEL 2094 both give 2048000000/17776 = 115211.5... bit/s; the
// first is chosen.
XmegaChoice ClosestXmegaSetting(std::uint32_t clockHz, std::uint32_t baud, SpeedMode mode,
                                int frameBits);

// The bit lengths of every valid pair for the frame, in 1/128 of S cycles
// (BSCALE -7's step), ascending, each once: BSCALE k >= 0 gives
// 2^(7+k) (BSEL + 1), BSCALE -k gives 2^(7-k) (BSEL + 2^k). A rate is exact
// at a clock exactly where 128 f / (S * rate) is one of them, so the exact
// clocks come from these some 61000 pairs instead of a search at each clock.
std::vector<std::uint64_t> XmegaBitLengths(SpeedMode mode, int frameBits);

// Synchronous master mode: steps = BSEL + 1, BSEL 1...4095, BSCALE 0.
StepDivider XmegaSyncDivider(std::uint32_t clockHz);

} // namespace ubrr
