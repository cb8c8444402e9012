#pragma once

#include <cstdint>
#include <string>

namespace ubrr::oracle {

// The general number format with 15 significant digits, worked out on the
// complete decimal expansion of +-significand * 2^exponent: 18 digits after
// rounding the scaled value to 64 significant bits and then to a whole number,
// 15 digits with a 16th digit of 5 or more rounding up, then the layout.
// Shares nothing with the production formatter but the rules; a zero
// significand gives "0".
std::string ExactGeneralFloatText(bool negative, std::uint64_t significand, std::int32_t exponent,
                                  char decimalMark);

} // namespace ubrr::oracle
