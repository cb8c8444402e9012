#pragma once

#include "fraction.h"
#include "usart_family.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace ubrr {

// What one clock can do in one mode of a family: the fastest rate (the
// register at its smallest divider), the slowest (at its largest), and the
// standard rates it gives exactly. 16 MHz, classic, normal speed: 1000000
// (UBRR 0) ... 15625/64 = 244.140625 (UBRR 4095); exact: 250000, 500000,
// 1000000. The exact rates are those of the register chosen for frames of
// `frameBits` data and parity bits.
struct ClockReach {
    Fraction fastest;
    Fraction slowest;
    std::vector<std::uint32_t> exactStandardRates; // ascending
};

ClockReach ReachOfClock(const UsartFamily& family, std::uint32_t clockHz, std::size_t mode,
                        int frameBits);

// ReachOfClock for each of the family's modes, in their order: once for a
// clock, whatever rates are asked of it.
std::vector<ClockReach> ReachInEachMode(const UsartFamily& family, std::uint32_t clockHz,
                                        int frameBits);

// Whether some mode of the family reaches `baud` at the clock, between its
// slowest and its fastest setting: stm32f1 at 230400 Hz reaches 4 bit/s
// (BRR 65535 gives 3.516) but not 2.
bool ReachesRate(const UsartFamily& family, std::uint32_t clockHz, std::uint32_t baud);

// The clock over the fastest rate any mode reaches, rounded down: 8 for the
// AVR (double speed, UBRR 0 or BAUD 64).
std::uint64_t FastestDivider(const UsartFamily& family);

} // namespace ubrr
