#pragma once

#include "fraction.h"
#include "step_divider.h"
#include "usart_setting.h"

#include <cstdint>

namespace ubrr {

// A divider register written as a whole part and a fraction of
// `fractionBits` bits, side by side: the PL011's UARTIBRD and 6-bit
// UARTFBRD, the ESP32's UART_CLKDIV and 4-bit UART_CLKDIV_FRAG. Together they
// count steps of 1 / 2^fractionBits: steps = whole * 2^fractionBits +
// fraction, so the search is the step divider's.
struct SplitSetting {
    std::uint32_t whole = 0;
    std::uint32_t fraction = 0;
};

struct SplitDivider {
    StepDivider steps; // its scaledClock is the clock times 2^fractionBits
    int fractionBits = 0;
};

std::uint64_t JoinedSteps(const SplitSetting& setting, int fractionBits);
SplitSetting SplitSteps(std::uint64_t steps, int fractionBits);

struct SplitChoice {
    SplitSetting setting;
    Fraction rate; // bit/s
};

// The setting whose rate lies closest to `baud`, equally far off the slower
// (ClosestSteps), and the rate of a setting within the divider's range.
SplitChoice ClosestSplitSetting(const SplitDivider& divider, std::uint32_t baud);
Fraction SplitRate(const SplitDivider& divider, const SplitSetting& setting);

// A family's setting whose fields are the whole part and the fraction, in
// that order.
UsartSetting UsartSettingOf(const SplitChoice& choice);
SplitSetting SplitSettingOf(const UsartSetting& setting);

} // namespace ubrr
