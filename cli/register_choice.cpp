#include "register_choice.h"

#include "wide_uint.h"

namespace ubrr {
namespace {

// Distance of f / (divisor * steps) from the wanted rate, scaled by
// divisor * steps: |f - baud * divisor * steps|.
UInt128 ScaledDistance(std::uint64_t clockHz, std::uint64_t baudTimesDivisor, std::uint64_t steps) {
    const UInt128 produced = UInt128{baudTimesDivisor} * steps;
    return produced > clockHz ? produced - clockHz : clockHz - produced;
}

} // namespace

std::uint32_t Divisor(SpeedMode mode) {
    return mode == SpeedMode::Normal ? 16 : 8;
}

std::optional<std::uint32_t> ClosestRegisterValue(std::uint32_t clockHz, std::uint32_t baud,
                                                  SpeedMode mode) {
    // steps = UBRR + 1, the register value plus one, within 1...4096.
    constexpr std::uint64_t kMostSteps = kLargestRegisterValue + 1;
    const std::uint64_t baudTimesDivisor = std::uint64_t{baud} * Divisor(mode);
    const std::uint64_t fewer = clockHz / baudTimesDivisor;
    const std::uint64_t more = clockHz % baudTimesDivisor == 0 ? fewer : fewer + 1;

    const bool fewerFits = fewer >= 1 && fewer <= kMostSteps;
    const bool moreFits = more <= kMostSteps;
    if (!fewerFits && !moreFits) {
        return std::nullopt;
    }
    std::uint64_t steps = moreFits ? more : fewer;
    if (fewerFits && moreFits) {
        // Compare |f/(d*fewer) - baud| with |f/(d*more) - baud|, both scaled by
        // d * fewer * more; a tie keeps `more`.
        const UInt128 fewerOff = ScaledDistance(clockHz, baudTimesDivisor, fewer) * more;
        const UInt128 moreOff = ScaledDistance(clockHz, baudTimesDivisor, more) * fewer;
        if (fewerOff < moreOff) {
            steps = fewer;
        }
    }
    return static_cast<std::uint32_t>(steps - 1);
}

} // namespace ubrr
