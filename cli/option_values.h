#pragma once

#include "fraction.h"

#include <optional>
#include <string_view>

namespace ubrr {

// The values of the options that are not quantities.

// Data plus parity bits, 5...10, as a whole number that may carry zero
// decimals like the quantities do: "8" -> 8, "8.0" -> 8, "8,00" -> 8,
// "8.5" -> none, "11" -> none.
std::optional<int> ParseFrameBits(std::string_view text);

// A frame as data bits, parity and stop bits, in any case: the data plus
// parity bits it puts on the line. Stop bits (1 or 2) are checked but change
// nothing, since the receiver syncs again at every start bit:
// "8N1" -> 8, "7E1" -> 8, "8o2" -> 9, "9N1" -> 9, "9E1" -> 10, "4N1" -> none.
std::optional<int> ParseFrame(std::string_view text);

// A percentage above 0 and at most 100 with up to three decimals and an
// optional '%': "1.5" -> 3/2, "0,25%" -> 1/4, "0" -> none, "0.0001" -> none,
// "1e2" -> none.
std::optional<Fraction> ParseTolerancePercent(std::string_view text);

// A signed percentage of at most 100 in magnitude, up to three decimals, an
// optional '%': "-2" -> -2, "+2.124%" -> 2124/1000, "0" -> 0, "101" -> none.
std::optional<Fraction> ParseSignedPercent(std::string_view text);

// Whether the text can start C macro names: a letter or '_', then letters,
// digits and '_', 1...32 characters.
bool IsMacroPrefix(std::string_view text);

} // namespace ubrr
