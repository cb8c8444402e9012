#pragma once

#include "usart_family.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace ubrr {

// Crystal and oscillator frequencies that are sold off the shelf, in Hz,
// ascending: the round ones and the "baud-rate" ones (multiples of 1.8432 MHz
// and 3.6864 MHz, 12.288 MHz and 24.576 MHz of the audio series).
const std::vector<std::uint32_t>& SoldCrystalFrequencies();

// A clock gives exactly 0 % for a rate when it is a whole multiple of S * rate
// (S = cyclesPerBit: on the AVR 16 normal, 8 double speed), so for all the
// rates at once when it is a multiple of the least common multiple of
// S * rate over them. 9600 and 115200 at normal speed: lcm(153600, 1843200) =
// 1843200. None when the multiple exceeds every 32-bit clock, or no rate is
// given.
std::optional<std::uint32_t> ExactClockStep(const std::vector<std::uint32_t>& rates,
                                            std::uint64_t cyclesPerBit);

// The exact rule for a custom clock in one mode: the step every 0 % clock is
// a multiple of, and those multiples within the range that the register
// really reaches. A generator that adds parts (ExactClockShape::addedParts)
// has instead the number every 0 % clock divides, addedParts * S * the
// greatest common divisor of the rates, and no step.
struct ExactClockRule {
    std::size_t mode = 0;
    std::uint64_t cyclesPerBit = 1; // S above
    std::optional<std::uint32_t> stepHz;
    std::vector<std::uint32_t> clocks;
    std::uint64_t addedParts = 0;
    std::optional<std::uint64_t> dividendHz;
};

// ExactClockStep, and its multiples within fewestHz...mostHz (fewestHz 0
// counts as 1) at which the family's register really reaches every rate at
// 0 % (a multiple can need a register beyond its range: 300 bit/s at
// 19665600 Hz needs UBRR 4096), for frames of `frameBits` data and parity
// bits. 9600 and 115200, classic, normal speed, up to 8 MHz: step 1843200,
// clocks 1843200, 3686400, 5529600, 7372800.
// For a generator that adds parts, the divisors of that number within the
// range and from S * the fastest rate up (a smaller one would need more
// parts than there are): 9600 and 115200, samd, 16x arithmetic, 4 MHz to
// 8 MHz: 65536 * 16 * 9600 = 10066329600 Hz; 4194304, 4915200, 5242880,
// 6291456, 6553600, 7864320 Hz.
ExactClockRule ExactClocks(const std::vector<std::uint32_t>& rates, const UsartFamily& family,
                           std::size_t mode, int frameBits, std::uint32_t fewestHz,
                           std::uint32_t mostHz);

} // namespace ubrr
