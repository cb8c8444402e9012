#include "rate_hint.h"

#include "quantity.h"
#include "register_choice.h"

namespace ubrr {
namespace {

// The fastest rate either mode reaches is the clock over double speed's
// divisor (UBRR 0).
std::uint64_t FastestDivisor() {
    return Divisor(SpeedMode::Double);
}

bool AboveReach(std::uint64_t clockHz, std::uint64_t baud) {
    return baud * FastestDivisor() > clockHz;
}

bool EndsInDigit(const std::string& text) {
    return !text.empty() && text.back() >= '0' && text.back() <= '9';
}

} // namespace

std::optional<std::string> ImplausibleRateWarning(const Request& request) {
    for (std::size_t i = 0; i < request.bauds.size(); ++i) {
        const std::uint32_t baud = request.bauds[i];
        if (!AboveReach(request.clockHz, baud)) {
            continue;
        }
        std::string warning = "uwaga: " + std::to_string(baud) + " bit/s przekracza zegar/" +
                              std::to_string(FastestDivisor()) + " (zegar " +
                              std::to_string(request.clockHz) + " Hz)";
        const std::string withUnit = request.clockText + "MHz";
        const ParsedQuantity megahertz = ParseQuantity(withUnit, QuantityKind::Clock);
        if (EndsInDigit(request.clockText) && megahertz.error == QuantityError::None &&
            !AboveReach(megahertz.value, baud)) {
            return warning + "; czy brakuje jednostki: " + withUnit + "?";
        }
        const bool given = i < request.baudTexts.size();
        if (given && !AboveReach(baud, request.clockHz)) {
            return warning + "; czy argumenty są zamienione: ubrr " + request.baudTexts[i] + " " +
                   request.clockText + "?";
        }
        return warning;
    }
    return std::nullopt;
}

} // namespace ubrr
