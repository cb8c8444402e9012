#pragma once

#include "avr_speed.h"
#include "step_divider.h"

#include <cstdint>

namespace ubrr {

// The 16-bit USARTn.BAUD of the megaAVR 0-series, tinyAVR 0/1/2 and AVR
// DA/DB/DD/EA: the clock divider shifted left by 6 bits, its low 6 bits a
// fraction. CLOCK is the peripheral clock CLK_PER.
//   asynchronous: 64 f / (S * BAUD), BAUD 64...65535 (the whole part of the
//                 divider must be at least 1, or the rate would exceed f);
//   synchronous:  f / (2 * BAUD[15:6]), the fraction bits written as zero,
//                 BAUD[15:6] 1...1023.
// CLK_PER 20 MHz, 115200 bit/s, normal speed: BAUD = 694 (0x02B6), actual
// 1280000000/11104 = 115273.775... bit/s (+0.064 %).
inline constexpr std::uint32_t kSmallestBaud16 = 64;
inline constexpr std::uint32_t kLargestBaud16 = 65535;
inline constexpr int kBaud16FractionBits = 6;

// steps = BAUD.
StepDivider Baud16Divider(std::uint32_t clockHz, SpeedMode mode);
// steps = BAUD[15:6], BAUD = steps << 6.
StepDivider Baud16SyncDivider(std::uint32_t clockHz);

} // namespace ubrr
