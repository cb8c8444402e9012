#include "register_choice.h"

#include "wide_uint.h"

#include <algorithm>

namespace ubrr {
namespace {

// steps = UBRR + 1, the register value plus one, within 1...4096.
constexpr std::uint64_t kMostSteps = kLargestRegisterValue + 1;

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

std::uint32_t ClosestRegisterValue(std::uint32_t clockHz, std::uint32_t baud, SpeedMode mode) {
    const auto intoRange = [](std::uint64_t steps) {
        return std::min(std::max(steps, std::uint64_t{1}), kMostSteps);
    };
    const std::uint64_t baudTimesDivisor = std::uint64_t{baud} * Divisor(mode);
    const std::uint64_t exactFloor = clockHz / baudTimesDivisor;
    const std::uint64_t fewer = intoRange(exactFloor);
    const std::uint64_t more =
        intoRange(clockHz % baudTimesDivisor == 0 ? exactFloor : exactFloor + 1);

    // Compare |f/(d*fewer) - baud| with |f/(d*more) - baud|, both scaled by
    // d * fewer * more; a tie keeps `more`.
    const UInt128 fewerOff = ScaledDistance(clockHz, baudTimesDivisor, fewer) * more;
    const UInt128 moreOff = ScaledDistance(clockHz, baudTimesDivisor, more) * fewer;
    const std::uint64_t steps = fewerOff < moreOff ? fewer : more;
    return static_cast<std::uint32_t>(steps - 1);
}

} // namespace ubrr
