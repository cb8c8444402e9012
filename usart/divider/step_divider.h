#pragma once

#include "fraction.h"

#include <cstdint>

namespace ubrr {

// A baud-rate generator that divides a clock by a whole number of steps:
//   actual rate = scaledClock / (cyclesPerStep * steps),
// steps within fewestSteps...mostSteps (fewestSteps >= 1). Every AVR USART
// setting is one of these: the classic UBRR gives steps = UBRR + 1 (1...4096)
// of 16 or 8 clock cycles; the 16-bit BAUD register counts 1/64 of a cycle, so
// scaledClock = 64 f and steps = BAUD (64...65535); an XMEGA BSEL with a
// negative BSCALE -k counts 1/2^k of a cycle, scaledClock = 2^k f and
// steps = BSEL + 2^k.
struct StepDivider {
    std::uint64_t scaledClock = 0;
    std::uint64_t cyclesPerStep = 1;
    std::uint64_t fewestSteps = 1;
    std::uint64_t mostSteps = 1;
};

// The step count within range whose rate lies closest to `baud`. Outside the
// range the nearest end is closest, since the rate falls as the count grows;
// inside, one of the two whole numbers next to scaledClock / (cyclesPerStep *
// baud). When both are equally far off, the larger count (the slower rate) is
// taken: a receiver tolerates a slow sender a little more than a fast one.
// 1843200 Hz, 76800 bit/s, 16 cycles a step: the exact count is 1.5; 1 step
// gives 115200 (+50 %), 2 steps give 57600 (-25 %), so 2.
// `baud` is at least 1, as the command line guarantees.
std::uint64_t ClosestSteps(const StepDivider& divider, std::uint32_t baud);

// scaledClock / (cyclesPerStep * steps) bit/s.
Fraction StepRate(const StepDivider& divider, std::uint64_t steps);

} // namespace ubrr
