#pragma once

#include <cstdint>
#include <string>

namespace ubrr::oracle {

// Every binary value significand * 2^exponent has a finite decimal
// expansion; this is all of it: value = 0.digits * 10^exponent, with a
// non-zero first digit and no trailing zeros.
struct DecimalExpansion {
    std::string digits;
    std::int32_t exponent;
};

// Requires a non-zero significand.
DecimalExpansion ExpandBinary(std::uint64_t significand, std::int32_t exponent);

} // namespace ubrr::oracle
