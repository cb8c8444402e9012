#include "nearest_standard_rate.h"

#include "rate_error.h"

namespace ubrr {

std::vector<std::uint32_t> StandardRates() {
    return {300,   600,   1200,  2400,   4800,   9600,   14400,  19200,  28800,
            38400, 57600, 76800, 115200, 230400, 250000, 500000, 1000000};
}

StandardRateMatch NearestStandardRate(const Fraction& actualRate) {
    StandardRateMatch nearest;
    for (const std::uint32_t rate : StandardRates()) {
        const Fraction error = RateErrorPercent(actualRate, rate);
        if (nearest.rate == 0 || CompareMagnitudes(error, nearest.errorPercent) < 0) {
            nearest = StandardRateMatch{rate, error};
        }
    }
    return nearest;
}

} // namespace ubrr
