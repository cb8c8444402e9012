#pragma once

#include "fraction.h"
#include "step_divider.h"

#include <cstdint>

namespace ubrr {

// The SERCOM USART baud-rate generator of the SAM D21 and SAM D5x/E5x (the
// SAM C2x and L2x carry the same SERCOM). f is the reference clock
// GCLK_SERCOMx_CORE; CTRLA.SAMPR chooses S, the samples a bit, and how the
// 16-bit BAUD register counts (SAM D5x/E5x data sheet DS60001507E, 33.6.2.3
// "Clock Generation - Baud-Rate Generator", Table 33-2; SAM D21 data sheet
// DS40001882D, 25.6.2.3, Table 25-2):
//   arithmetic:  f / S * (1 - BAUD / 65536), BAUD[15:0] 0...65535;
//   fractional:  f / (S * (BAUD + FP / 8)), BAUD[12:0] 1...8191 and
//                FP[2:0] = BAUD[15:13] 0...7;
//   synchronous master: f / (2 * (BAUD + 1)), BAUD[7:0] 0...255.
// No setting exceeds the data sheets' condition f_BAUD <= f / S (f / 2 when
// synchronous): BAUD 0 reaches it in arithmetic mode, BAUD 1 FP 0 in
// fractional mode. SAMPR 5...7 are reserved, so 3x has no fractional mode.
// The arithmetic rate is an average over 65536 cycles of f: within one frame
// the generator only adds whole cycles (DS40001882D 25.6.2.3.1, Table 25-3),
// yet the data sheets give BAUD and its error by the average, and so does
// this.
// 48 MHz, 9600 bit/s, 16x arithmetic: BAUD 65326 (0xFF2E), 3 MHz * 210 /
// 65536 = 9613.037109375 bit/s (+0.136 %).
enum class SercomSampling : std::uint8_t {
    Arithmetic16x = 0,
    Fractional16x = 1,
    Arithmetic8x = 2,
    Fractional8x = 3,
    Arithmetic3x = 4,
};

inline constexpr std::uint32_t kLargestSercomBaudRegister = 0xFFFF;
inline constexpr std::uint32_t kLargestSercomFractionalBaud = 0x1FFF; // BAUD[12:0]
inline constexpr std::uint32_t kLargestSercomFp = 7;                  // FP[2:0]
inline constexpr int kSercomFpShift = 13;
inline constexpr std::uint32_t kLargestSercomSyncBaud = 0xFF; // BAUD[7:0]

// 16, 8 or 3.
std::uint32_t SercomSamplesPerBit(SercomSampling sampling);
bool IsFractionalSampling(SercomSampling sampling);

// A fractional-mode register split into its fields: 0x6005 -> BAUD 5, FP 3.
struct SercomFractionalFields {
    std::uint32_t baud = 0;
    std::uint32_t fp = 0;
};
SercomFractionalFields SplitFractionalRegister(std::uint32_t baudRegister);
std::uint32_t JoinFractionalRegister(const SercomFractionalFields& fields);

// Fractional mode as a divider: steps = 8 BAUD + FP (8...65535) of S cycles
// on a clock scaled by 8, so the steps are the register's 16 bits read with
// FP as the low bits.
StepDivider SercomFractionalDivider(std::uint32_t clockHz, SercomSampling sampling);

// Why a BAUD register value cannot be written in a mode.
enum class SercomSettingProblem {
    None,
    ValueTooLarge,      // above 0xFFFF
    FractionalBaudZero, // BAUD[12:0] 0 in fractional mode, whatever FP
};
SercomSettingProblem CheckSercomSetting(std::uint32_t baudRegister, SercomSampling sampling);

// The rate of a register value that CheckSercomSetting accepts. 48 MHz,
// 16x arithmetic, 0: 3000000 bit/s; 16x fractional, BAUD 26 FP 0 (0x001A):
// 48000000 / 416 = 115384.615... bit/s.
Fraction SercomRate(std::uint32_t clockHz, std::uint32_t baudRegister, SercomSampling sampling);

struct SercomChoice {
    std::uint32_t baudRegister = 0; // as written, FP in bits 15:13 when fractional
    Fraction rate;                  // bit/s
};

// The valid register value whose rate lies closest to `baud`; equally far
// off, the slower rate. `clockHz` and `baud` are at least 1, as the command
// line guarantees. The arithmetic rate rises by f / (65536 S)
// as BAUD falls, so the closest is the nearest whole number to
// 65536 (1 - S baud / f) within 0...65535, a half going to the larger BAUD.
SercomChoice ClosestSercomSetting(std::uint32_t clockHz, std::uint32_t baud,
                                  SercomSampling sampling);

// Synchronous master mode: steps = BAUD + 1 (1...256) of 2 cycles.
StepDivider SercomSyncDivider(std::uint32_t clockHz);

} // namespace ubrr
