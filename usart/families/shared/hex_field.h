#pragma once

#include <cstdint>
#include <string>

namespace ubrr {

// A register as its manual writes it: "0x" and `digits` upper-case
// hexadecimal digits, for any family's fields.
std::string HexField(std::int64_t value, int digits);

} // namespace ubrr
