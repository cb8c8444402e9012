#pragma once

#include <cstdint>
#include <string>

namespace ubrr {

// Decimal digits with a leading '-' for a negative value, no grouping:
// 4166 -> "4166", 0 -> "0".
std::string DecimalText(std::int64_t value);

// Upper-case hexadecimal of the value read as unsigned 64-bit, filled with
// leading zeros up to `minimumDigits` (never cut; above 32 counts as none):
// (12, 2) -> "0C", (832, 2) -> "340", (4166, 2) -> "1046".
std::string HexText(std::int64_t value, int minimumDigits);

} // namespace ubrr
