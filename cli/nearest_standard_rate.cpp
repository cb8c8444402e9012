#include "nearest_standard_rate.h"

#include "command_line.h"
#include "rate_error.h"

namespace ubrr {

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
