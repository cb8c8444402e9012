#pragma once

#include "fraction.h"

#include <cstdint>

namespace ubrr {

// The UART of the ESP8266 (and the ESP8285, the same chip with its flash
// inside), from Espressif's register description of UART_CLKDIV ("BAUDRATE =
// UART_CLK_FREQ / UART_CLKDIV", field UART_CLKDIV in bits 19:0) and the
// ESP8266 SDK's register headers (uart_register.h: UART_CLKDIV_CNT
// 0x000FFFFF at shift 0; uart_struct.h: a 20-bit div_int, "the integer part
// of the frequency divider's factor"; eagle_soc.h: UART_CLK_FREQ is
// APB_CLK_FREQ, 80 MHz):
//   rate = f / UART_CLKDIV,
// a whole divider, one clock cycle a step, with no fraction beside it as the
// ESP32's UART_CLKDIV_FRAG. One mode; the divider gives the bit time itself.
// Espressif names no smallest value; a divider of 0 divides by nothing, so
// UART_CLKDIV is at least 1, the rate equal to the clock.
//
// 80 MHz, 115200 bit/s: 80000000 / 115200 = 694.4, UART_CLKDIV 694,
// 80000000/694 = 115273.775... bit/s (+0.064 %); the register word
// 0x000002B6, bits 31:20 being reserved.
inline constexpr int kEsp8266ClkdivBits = 20;
inline constexpr std::uint32_t kSmallestEsp8266Clkdiv = 1;
inline constexpr std::uint32_t kLargestEsp8266Clkdiv = (std::uint32_t{1} << kEsp8266ClkdivBits) - 1;

// The UART_CLKDIV whose rate lies closest to `baud` (not the divider
// nearest f / baud: 80 MHz, 32653061 bit/s is 2.45 cycles a bit, yet 3
// cycles are nearer in rate than 2), equally far off the slower; and the rate
// of a UART_CLKDIV within its range.
std::uint32_t ClosestEsp8266Clkdiv(std::uint32_t clockHz, std::uint32_t baud);
Fraction Esp8266Rate(std::uint32_t clockHz, std::uint32_t clkdiv);

} // namespace ubrr
