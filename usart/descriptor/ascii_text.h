#pragma once

#include <cstddef>
#include <string_view>

namespace ubrr {

// Letters and digits of the ASCII set only, whatever the locale: the program
// sets the user's locale, and there <cctype> can lower 'I' to a dotless ı
// (tr_TR), so "CLASSIC" would no longer match "classic".

constexpr bool IsAsciiDigit(char c) {
    return c >= '0' && c <= '9';
}

constexpr bool IsAsciiLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

constexpr char AsciiLowercase(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

constexpr char AsciiUppercase(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

// "MHz" and "mhz" are the same; "é" and "É" are not.
constexpr bool SameIgnoringAsciiCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (AsciiLowercase(a[i]) != AsciiLowercase(b[i])) {
            return false;
        }
    }
    return true;
}

} // namespace ubrr
