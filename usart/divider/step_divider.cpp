#include "step_divider.h"

#include "wide_uint.h"

namespace ubrr {
namespace {

// |scaledClock - baud * cyclesPerStep * steps|, the distance of the step's
// rate from `baud` scaled by cyclesPerStep * steps.
UInt128 ScaledDistance(const StepDivider& divider, std::uint32_t baud, std::uint64_t steps) {
    const UInt128 produced = UInt128{baud} * divider.cyclesPerStep * steps;
    const UInt128 clock = divider.scaledClock;
    return produced > clock ? produced - clock : clock - produced;
}

} // namespace

std::uint64_t ClosestSteps(const StepDivider& divider, std::uint32_t baud) {
    const UInt128 cyclesPerBit = UInt128{divider.cyclesPerStep} * baud;
    const UInt128 fewer = divider.scaledClock / cyclesPerBit;
    const UInt128 more = divider.scaledClock % cyclesPerBit == 0 ? fewer : fewer + 1;
    if (more <= divider.fewestSteps) {
        return divider.fewestSteps;
    }
    if (fewer >= divider.mostSteps) {
        return divider.mostSteps;
    }
    // Here fewestSteps <= fewer < more <= mostSteps, or both are equal.
    const auto fewerSteps = static_cast<std::uint64_t>(fewer);
    const auto moreSteps = static_cast<std::uint64_t>(more);
    const UInt128 fewerOff = ScaledDistance(divider, baud, fewerSteps) * moreSteps;
    const UInt128 moreOff = ScaledDistance(divider, baud, moreSteps) * fewerSteps;
    return fewerOff < moreOff ? fewerSteps : moreSteps;
}

Fraction StepRate(const StepDivider& divider, std::uint64_t steps) {
    return Fraction{false, divider.scaledClock, divider.cyclesPerStep * steps};
}

} // namespace ubrr
