#pragma once

#include "program_families.h"

#include <cstddef>

namespace ubrr {

// The program's samd family and its modes, indexed by CTRLA.SAMPR.
inline const UsartFamily* const kSamd = ProgramFamilies().find("samd");
inline constexpr std::size_t kSamdArith16 = 0;
inline constexpr std::size_t kSamdFrac16 = 1;
inline constexpr std::size_t kSamdFrac8 = 3;
inline constexpr std::size_t kSamdArith3 = 4;

} // namespace ubrr
