#pragma once

#include <cstdint>

namespace ubrr {

enum class SpeedMode { Normal, Double };

inline constexpr std::uint32_t kLargestRegisterValue = 4095; // 12-bit register

// Clock cycles per register step: 16 at normal speed, 8 at double speed. The
// receiver also takes this many samples of each bit.
std::uint32_t Divisor(SpeedMode mode);

// The register value whose actual rate f / (divisor * (UBRR + 1)) lies closest
// to `baud` among 0...4095, found with exact integer arithmetic. Only the two
// whole numbers next to the exact value f / (divisor * baud) - 1 can be
// closest, because the actual rate falls as the register value grows; each is
// first brought into 0...4095, so an exact value beyond either end gives that
// end. Every mode thus has a best register; whether its rate is usable is for
// the verdict to say: 65552 Hz at 1 bit/s (exact value 4096) gives 4095 at
// +0.024 %, well within tolerance.
//
// The closest is not always the rounded exact value: 1843200 Hz, 76800 bit/s,
// normal speed has the exact value 0.5; register 0 gives 115200 (+50 %) and
// register 1 gives 57600 (-25 %), so 1 is chosen.
//
// When both candidates are equally far off, the larger register value (the
// slower actual rate) is taken: a receiver tolerates a slow sender a little
// more than a fast one.
std::uint32_t ClosestRegisterValue(std::uint32_t clockHz, std::uint32_t baud, SpeedMode mode);

} // namespace ubrr
