#pragma once

#include "fraction.h"
#include "step_divider.h"

#include <cstdint>

namespace ubrr {

// The Microchip PIC baud-rate generators, the EUSART's SPBRGH:SPBRGL and the
// newer UART's UxBRGH:UxBRGL, count n + 1 periods of a fixed number of
// oscillator cycles: steps = n + 1.
struct BrgChoice {
    std::uint32_t value = 0; // n; the high register n >> 8, the low n & 0xFF
    Fraction rate;           // bit/s
};

// The n whose rate lies closest to `baud`, equally far off the slower. F_OSC
// 32 MHz, 115200 bit/s, F_OSC / (4 (n + 1)): n = 68 (0x0044), 8000000/69 =
// 115942.028... bit/s (+0.644 %), the data sheets' row "115.9k, 0.64, 68".
BrgChoice ClosestBrgSetting(const StepDivider& divider, std::uint32_t baud);

// The rate of n, which must lie within the divider's range.
Fraction BrgRate(const StepDivider& divider, std::uint32_t value);

} // namespace ubrr
