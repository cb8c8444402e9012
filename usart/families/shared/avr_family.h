#pragma once

#include "avr_speed.h"
#include "hex_field.h"
#include "step_divider.h"
#include "usart_family.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace ubrr {

// What the three AVR families share: normal and double speed (U2X, CLK2X),
// in that order, with the receiver of receiver_window.h and the datasheets'
// recommended error.
SpeedMode AvrSpeed(std::size_t mode);
std::vector<UsartMode> AvrModes();

class AvrFamily : public UsartFamily {
  public:
    using UsartFamily::UsartFamily;

    ReceiverModel receiver(std::size_t mode, const UsartSetting& setting,
                           const ToleranceRule& rule) const override;
};

// The setting of `steps` of a divider, its register written as `value`:
// UBRR = steps - 1, BAUD = steps.
UsartSetting StepSetting(const StepDivider& divider, std::uint64_t steps, std::uint64_t value);

// "1" in double speed, "0" in normal: the U2X or CLK2X bit for a header.
std::string DoubleSpeedBit(std::size_t mode);

// A register written as its value, its hex and its high and low byte: the
// keys `key`, key_hex, key_high, key_low ("ubrr", "ubrr_hex", ...), the value
// titled `title`. The bytes are in the default table where the maker's own
// tables list them so (Intel's Timer 2 table: RCAP2H and RCAP2L in hex).
struct ValueAndBytesKeys {
    std::string_view value;
    std::string_view hex;
    std::string_view high;
    std::string_view low;
    std::string_view title;
    bool narrowBytes = false;
};
std::vector<FieldColumn> ValueAndBytesColumns(const ValueAndBytesKeys& keys);
// Their texts: 103 in 3 hex digits -> "103", "0x067", "0x00", "0x67".
std::vector<std::string> ValueAndBytesTexts(std::int64_t value, int hexDigits);

} // namespace ubrr
