#pragma once

#include "fraction.h"
#include "receiver_tolerance.h"
#include "register_choice.h"

#include <cstdint>
#include <optional>

namespace ubrr {

struct ModeReport {
    SpeedMode mode = SpeedMode::Normal;
    std::optional<std::uint32_t> registerValue; // none: the mode cannot reach the rate
    // The rest holds only with a register value.
    Fraction actualRate;   // bit/s, f / (divisor * (UBRR + 1))
    Fraction errorPercent; // (actual / wanted - 1) * 100, as datasheets give it
    bool withinTolerance = false;
};

struct RateReport {
    std::uint32_t clockHz = 0;
    std::uint32_t baud = 0;
    int frameBits = kDefaultFrameBits;
    ModeReport normal;
    ModeReport doubleSpeed;
    std::optional<SpeedMode> recommended; // none when neither mode reaches the rate
};

// Both modes for one rate, and the mode to use: of the modes that reach the
// rate, one within the receiver's tolerance before one outside it, then the
// smaller absolute error, then normal speed. 16 MHz at 9600 bit/s: registers
// 103 and 207, both 9615.38... bit/s (+0.160 %), normal speed recommended.
RateReport ReportRate(std::uint32_t clockHz, std::uint32_t baud, int frameBits);

// Whether at least one mode reaches the rate.
inline bool Reachable(const RateReport& report) {
    return report.recommended.has_value();
}

} // namespace ubrr
