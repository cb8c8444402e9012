#pragma once

#include <cstdint>

namespace ubrr {

enum class SpeedMode { Normal, Double };

inline constexpr std::uint32_t kLargestAvrRegisterValue = 4095; // 12-bit register

// Clock cycles per register step: 16 at normal speed, 8 at double speed. The
// receiver also takes this many samples of each bit.
std::uint32_t AvrCyclesPerStep(SpeedMode mode);

} // namespace ubrr
