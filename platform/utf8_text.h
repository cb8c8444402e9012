#pragma once

#include <cstddef>
#include <string_view>

namespace ubrr {

// Characters of UTF-8 text, not bytes: the width a UTF-8 terminal shows.
//   "zażółć" -> 6
inline std::size_t Utf8CharacterCount(std::string_view utf8) {
    std::size_t characters = 0;
    for (const char byte : utf8) {
        // Every character has exactly one byte that is not a continuation byte.
        characters += (static_cast<unsigned char>(byte) & 0xC0) != 0x80 ? 1 : 0;
    }
    return characters;
}

} // namespace ubrr
