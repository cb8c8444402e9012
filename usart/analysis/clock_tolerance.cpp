#include "clock_tolerance.h"

#include "exact_ratio.h"

namespace ubrr {
namespace {

std::optional<Fraction> ClockAt(std::uint32_t clockHz, const Fraction& clockErrorPercent) {
    const auto factor = FactorFromPercent(clockErrorPercent);
    if (!factor) {
        return std::nullopt;
    }
    const auto hz = MultiplyBy(*factor, clockHz);
    return hz ? ToFraction(*hz) : std::nullopt;
}

} // namespace

std::optional<ExactRatio> RateFactorAtClock(const Fraction& errorPercent,
                                            const Fraction& clockErrorPercent) {
    const auto setting = FactorFromPercent(errorPercent);
    const auto clock = FactorFromPercent(clockErrorPercent);
    if (!setting || !clock) {
        return std::nullopt;
    }
    return Multiply(*setting, *clock);
}

std::optional<Fraction> ErrorAtClockPercent(const Fraction& errorPercent,
                                            const Fraction& clockErrorPercent) {
    const auto factor = RateFactorAtClock(errorPercent, clockErrorPercent);
    if (!factor) {
        return std::nullopt;
    }
    const auto error = Subtract(*factor, ExactRatio{false, 1, 1});
    if (!error) {
        return std::nullopt;
    }
    const auto percent = MultiplyBy(*error, 100);
    return percent ? ToFraction(*percent) : std::nullopt;
}

Fraction Negated(const Fraction& value) {
    return Fraction{!value.negative && value.magnitude != 0, value.magnitude, value.denominator};
}

std::optional<ClockRange> ClockRangeOf(std::uint32_t clockHz, const Fraction& clockErrorPercent) {
    const auto lowest = ClockAt(clockHz, Negated(clockErrorPercent));
    const auto highest = ClockAt(clockHz, clockErrorPercent);
    if (!lowest || !highest) {
        return std::nullopt;
    }
    return ClockRange{*lowest, *highest};
}

} // namespace ubrr
