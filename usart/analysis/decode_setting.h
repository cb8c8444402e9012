#pragma once

#include "nearest_standard_rate.h"
#include "usart_family.h"
#include "usart_setting.h"

#include <cstddef>
#include <cstdint>

namespace ubrr {

// What one register setting gives: its rate and the standard rate it stands
// for (DecodeStandardRates). 8 MHz, UBRR 12, normal speed: 38461.538 bit/s,
// 38400 +0.160 %.
struct DecodeReport {
    const UsartFamily* family = nullptr;
    std::uint32_t clockHz = 0;
    std::size_t mode = 0;
    UsartSetting written;  // as given
    UsartSetting setting;  // as the generator reads it, with its actual rate
    std::string_view note; // why `setting` is not `written` (UsartFamily::readSetting)
    StandardRateMatch nearest;
};

// Only for a setting that the family's checkSetting accepts.
DecodeReport DecodeSetting(const UsartFamily& family, std::uint32_t clockHz,
                           const UsartSetting& setting, std::size_t mode);

} // namespace ubrr
