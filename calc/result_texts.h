#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace ubrr {

// What the window shows for one successful computation, UTF-8.
struct ResultTexts {
    std::string UbrrText;     // "207,333333333333"
    std::string RegisterText; // "207  0xCF": decimal, two spaces, hex
    std::string ErrorText;    // "0,161030595813209", percent without the sign
};

// The report of a failed computation.
inline constexpr std::string_view UnreachableMessage = "Wartość nie może zostać osiągnięta!";

// The error is formatted from the exact product ErrorRatio * 100, which fits a
// 64-bit significand; rounding it to double first would turn 9,6 MHz / 28800
// into "4,38596491228069" instead of "4,3859649122807".
ResultTexts FormatResultTexts(double ubrrValue, double errorRatio, std::int64_t registerValue,
                              char decimalMark = '.');

} // namespace ubrr
