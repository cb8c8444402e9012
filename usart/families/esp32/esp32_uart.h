#pragma once

#include "fraction.h"
#include "split_divider.h"

#include <cstdint>

namespace ubrr {

// The UART of the ESP32 (and the ESP32-S2, whose UART_CLKDIV_REG has the
// same two fields), from Espressif's ESP32 Technical Reference Manual,
// chapter "UART Controllers", "Baud Rate Generation and Detection", and the
// register description of UART_CLKDIV_REG:
//   rate = f / (UART_CLKDIV + UART_CLKDIV_FRAG / 16),
// UART_CLKDIV (bits 19:0, 20 bits) the whole part, UART_CLKDIV_FRAG
// (bits 23:20, 4 bits) the sixteenths. f is the clock the generator divides:
// APB_CLK (normally 80 MHz) or REF_TICK when UART_TICK_REF_ALWAYS_ON picks
// it. One mode; the divider gives the bit time itself.
// The later series (ESP32-C3, -C6, -H2, -S3) keep UART_CLKDIV_FRAG in bits
// 23:20 but narrow UART_CLKDIV to bits 11:0, and put a pre-divider of their
// own (UART_SCLK_DIV_NUM, _A, _B in UART_CLK_CONF_REG) before it; f is then
// the core clock after that pre-divider, which is not chosen here.
//
// A divider of 1/16 steps: sixteenths = 16 UART_CLKDIV + UART_CLKDIV_FRAG,
// the two fields side by side as one number, rate = 16 f / sixteenths.
// A divider below one clock cycle a bit is no divider, so UART_CLKDIV is at
// least 1: sixteenths 16...2^(clkdivBits + 4) - 1, every count in between
// once.
//
// 80 MHz, 115200 bit/s: 1280000000 / 115200 = 11111.1 sixteenths; 11111 is
// UART_CLKDIV 694, UART_CLKDIV_FRAG 7, 1280000000/11111 = 115201.152...
// bit/s (+0.001 %); UART_CLKDIV_REG 0x007002B6.
inline constexpr int kEsp32ClkdivBits = 20;
inline constexpr int kEsp32LaterClkdivBits = 12;
inline constexpr std::uint32_t kSmallestEsp32Clkdiv = 1;
inline constexpr int kEsp32FragBits = 4;
inline constexpr std::uint32_t kLargestEsp32Frag = (std::uint32_t{1} << kEsp32FragBits) - 1;

// The largest UART_CLKDIV of a width: 1048575 for 20 bits, 4095 for 12.
std::uint32_t LargestEsp32Clkdiv(int clkdivBits);

// UART_CLKDIV the whole part, UART_CLKDIV_FRAG the fraction.
SplitDivider Esp32Divider(std::uint32_t clockHz, int clkdivBits);

// UART_CLKDIV_REG as one word: UART_CLKDIV_FRAG in bits 23:20, UART_CLKDIV
// in the low bits. UART_CLKDIV 694, UART_CLKDIV_FRAG 7 -> 0x007002B6.
std::uint32_t Esp32ClkdivRegister(const SplitSetting& setting);

// The setting whose rate lies closest to `baud`, equally far off the slower,
// and the rate of a setting within the fields' ranges.
SplitChoice ClosestEsp32Setting(std::uint32_t clockHz, std::uint32_t baud, int clkdivBits);
Fraction Esp32Rate(std::uint32_t clockHz, const SplitSetting& setting, int clkdivBits);

} // namespace ubrr
