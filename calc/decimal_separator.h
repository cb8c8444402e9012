#pragma once

#include <string_view>

namespace ubrr {

// The decimal mark for the result texts, from the separator that the user's
// settings give (UTF-8): that character when it is one ASCII character, '.'
// otherwise, since the texts have one byte for it:
//   "," -> ',', "." -> '.', "" -> '.', "٫" (two bytes) -> '.', ".." -> '.'.
char DecimalMarkFrom(std::string_view separator);

} // namespace ubrr
