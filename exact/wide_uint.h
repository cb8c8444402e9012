#pragma once

#include <cstdint>

namespace ubrr {

// GCC and Clang provide a 128-bit integer on both x86-64 and aarch64; the
// exact arithmetic of the core is written on it.
__extension__ typedef unsigned __int128 UInt128;

// Number of significant bits; 0 for 0.
inline int BitLength(UInt128 value) {
    const auto high = static_cast<std::uint64_t>(value >> 64);
    if (high != 0) {
        return 128 - __builtin_clzll(high);
    }
    const auto low = static_cast<std::uint64_t>(value);
    return low == 0 ? 0 : 64 - __builtin_clzll(low);
}

} // namespace ubrr
