#pragma once

#include <string_view>

namespace ubrr {

// What the table for people shows instead of a register field's text where
// that text is a marker rather than a value, by the field's key; scripts get
// the text itself. The nRF52's value_id is empty for a value its Product
// Specification does not list, one worked out by Nordic's rounding rule.
struct PolishFieldText {
    std::string_view key;
    std::string_view text;
    std::string_view shown;
};

inline constexpr PolishFieldText kPolishFieldTexts[] = {
    {"value_id", "", "wyliczona"},
};

} // namespace ubrr
