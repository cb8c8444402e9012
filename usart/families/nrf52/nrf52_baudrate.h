#pragma once

#include "fraction.h"

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace ubrr {

// The BAUDRATE register (offset 0x524) of the Nordic nRF52 UART and UARTE,
// from Nordic's nRF52832 and nRF52840 datasheets (PS), chapters "UART -
// Universal asynchronous receiver/transmitter" and "UARTE - Universal
// asynchronous receiver/transmitter with EasyDMA", register BAUDRATE, as
// Nordic's MDK (nrf52840_bitfields.h) repeats them. Each chapter lists 18
// enumerated values with the nominal rate and, for 15 of them, an "actual
// rate" at the 16 MHz peripheral clock; the two lists differ in 8 values
// (115200: UART 0x01D7E000, actual 115942; UARTE 0x01D60000, actual 115108).
// Neither lists a rate above Baud1M (0x10000000), so the reach stops there.
struct Nrf52TableRow {
    std::string_view valueId; // "Baud115200"
    std::uint32_t nominal;    // bit/s
    std::uint32_t value;      // BAUDRATE
    std::uint32_t listedRate; // "actual rate", or the nominal where none is listed
};

enum class Nrf52Peripheral { Uart, Uarte };

const std::vector<Nrf52TableRow>& Nrf52Table(Nrf52Peripheral peripheral);

// The clock the table's actual rates hold for.
inline constexpr std::uint32_t kNrf52TableClockHz = 16000000;
// The generator reads BAUDRATE[31:12] only: Nordic's answer on DevZone
// ("UART baudrate register values", thread 391, Håkon Alseth, after asking a
// hardware designer) says the generator is 20 bits wide and that a computed
// value must be rounded to a multiple of 0x1000 ((value + 0x800) &
// 0xFFFFF000). The datasheets (PS) only list the field as BAUDRATE[31:0]
// with its enumerated values. So a value with low bits set runs as the value
// without them: 0x0EBEDFA4 (the nRF51 MDK's old Baud921600) as 0x0EBED000,
// N = 17, 941176 bit/s, as a user measured (~940000, DevZone thread 69571).
inline constexpr std::uint32_t kNrf52ValueStep = 0x1000;
inline constexpr std::uint32_t kNrf52SmallestValue = kNrf52ValueStep;
inline constexpr std::uint32_t kNrf52LargestValue = 0x10000000; // Baud1M

// The rate of a BAUDRATE value. No formula is published; this one is fitted
// to the tables: a bit lasts a whole number of clock cycles,
//   N = floor(2^32 / BAUDRATE), rate = f / N,
// which gives every listed actual rate of both tables when rounded to the
// nearest whole number (UARTE Baud115200: N = 139, 16 MHz / 139 =
// 115107.9... -> 115108; UART Baud115200: N = 138 -> 115942.0...). The
// accumulator reading f * BAUDRATE / 2^32 that Nordic's DevZone answer
// names gives 114746.1 and 115203.9 there, off the listed rates.
Fraction Nrf52Rate(std::uint32_t clockHz, std::uint32_t value);

// The value Nordic's DevZone answer gives for a rate the table does not
// list: rate * 2^32 / f rounded to the nearest multiple of 0x1000, within
// the register's reach. It is not always the table's value (UART 56000:
// 0x00E56000, the table 0x00E50000), nor the value whose rate is nearest by
// the model (16 MHz, 800000: 0x0CCCD000, N = 19, 842105 bit/s, where N = 20
// gives 800000 exactly; the UARTE's table has 0x01D60000, N = 139, for
// 115200 where the rule gives 0x01D7F000, N = 138). The program chooses by
// the model (Nrf52NearestValue) and keeps the rule only to pick among the
// values of one N.
std::uint32_t Nrf52RuleValue(std::uint32_t clockHz, std::uint32_t baud);

// The legal value (a multiple of 0x1000 from 0x1000 to 0x10000000) whose
// rate by the model lies closest to `baud`; of two rates equally far off,
// the slower, as everywhere in the program. The values of one N give the
// same rate; of them, the one nearest Nordic's rule value. N runs over
// floor(2^20 / k) for k = value / 0x1000 = 1...65536, so the two classes
// around f / baud are found directly: 16 MHz, 800000 -> 0x0CCCD000 is N = 19,
// the nearest is N = 20, 0x0CCCC000 (800000.000).
std::uint32_t Nrf52NearestValue(std::uint32_t clockHz, std::uint32_t baud);

// The value as the generator reads it: bits 31:12, the low 12 cleared
// (kNrf52ValueStep).
inline constexpr std::uint32_t Nrf52ReadValue(std::uint32_t value) {
    return value & ~(kNrf52ValueStep - 1);
}

// The table's row of a value, if it is one of the table's.
std::optional<Nrf52TableRow> Nrf52RowOfValue(Nrf52Peripheral peripheral, std::uint32_t value);

// The value for a rate: the table's at 16 MHz where it lists the rate, the
// nearest by the model otherwise (Nrf52NearestValue). The table's actual
// rates are measured at 16 MHz, so at any other clock every value is
// worked out.
struct Nrf52Choice {
    std::uint32_t value = 0;
    bool fromTable = false;
};
Nrf52Choice Nrf52Value(Nrf52Peripheral peripheral, std::uint32_t clockHz, std::uint32_t baud);

} // namespace ubrr
