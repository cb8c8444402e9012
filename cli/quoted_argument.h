#pragma once

#include <string>
#include <string_view>

namespace ubrr {

// The argument in Polish quotation marks for a message, safe to print on a
// terminal: control characters (C0, DEL, C1) and bytes that are not UTF-8 are
// written as \xHH, so a message stays one line and cannot steer the terminal:
//   "16XHz" -> "„16XHz”", "a\nb" -> "„a\x0Ab”", "\x1b[2J" -> "„\x1B[2J”".
std::string QuotedArgument(std::string_view argument);

} // namespace ubrr
