#pragma once

#include <string_view>

namespace ubrr {

// What the table for people shows instead of a register field's text where
// that text is a marker rather than a value, by the field's key; scripts get
// the text itself. The nRF52's value_id is empty for a value Nordic's
// datasheet (PS) does not list, one worked out by Nordic's rounding rule.
struct PolishFieldText {
    std::string_view key;
    std::string_view text;
    std::string_view shown;
};

inline constexpr PolishFieldText kPolishFieldTexts[] = {
    {"value_id", "", "wyliczona"},
};

// The table's Polish column titles of the fields whose title is not a
// register's name, by the field's key: the MSP430's worst bit errors of its
// searched UCBRSx and of its guide's table UCBRSx.
struct PolishFieldTitle {
    std::string_view key;
    std::string_view title;
};

inline constexpr PolishFieldTitle kPolishFieldTitles[] = {
    {"ucbrs", "UCBRSx dz."},
    {"tx_error_percent", "TX maks. %"},
    {"rx_error_percent", "RX maks. %"},
    {"table_ucbrs_hex", "UCBRSx tab."},
    {"table_tx_error_percent", "TX tab. %"},
    {"table_rx_error_percent", "RX tab. %"},
};

} // namespace ubrr
