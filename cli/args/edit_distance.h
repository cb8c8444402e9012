#pragma once

#include <cstddef>
#include <string_view>

namespace ubrr {

// How many single characters must be put in, taken out, changed, or swapped
// with their neighbour to turn `a` into `b`, ASCII letters in any case as
// the names are read: "stm23" -> "stm32" is 1, "--famly" -> "--family" is
// 1, "MHz" -> "mhz" is 0. Counted in bytes, so a letter outside ASCII
// counts as its bytes.
std::size_t EditDistance(std::string_view a, std::string_view b);

} // namespace ubrr
