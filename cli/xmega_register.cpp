#include "xmega_register.h"

#include "wide_uint.h"

#include <algorithm>

namespace ubrr {
namespace {

constexpr std::uint64_t kShortestFrameBits = 7; // start, 5 data bits, stop

std::uint64_t PowerOfTwo(int exponent) {
    return std::uint64_t{1} << exponent;
}

// The fewest steps (BSEL + 2^k) that BSCALE -k allows: BSEL >= 1, and
// 2^(2k+1) <= 7 S * steps.
std::uint64_t FewestScaledSteps(int k, SpeedMode mode) {
    const std::uint64_t frameSamples = kShortestFrameBits * Divisor(mode);
    const std::uint64_t needed = PowerOfTwo(2 * k + 1);
    const std::uint64_t frameRule = (needed + frameSamples - 1) / frameSamples;
    return std::max(PowerOfTwo(k) + 1, frameRule);
}

// Order of preference among pairs with the same rate.
const int kBscalePreference[] = {0, 1, -1, 2, -2, 3, -3, 4, -4, 5, -5, 6, -6, 7, -7};

} // namespace

StepDivider XmegaDivider(std::uint32_t clockHz, int bscale, SpeedMode mode) {
    if (bscale >= 0) {
        // BSEL 0 only with BSCALE 0.
        return StepDivider{clockHz, Divisor(mode) * PowerOfTwo(bscale), bscale == 0 ? 1u : 2u,
                           std::uint64_t{kLargestBsel} + 1};
    }
    const int k = -bscale;
    return StepDivider{std::uint64_t{clockHz} << k, Divisor(mode), FewestScaledSteps(k, mode),
                       kLargestBsel + PowerOfTwo(k)};
}

XmegaSetting XmegaSettingOfSteps(int bscale, std::uint64_t steps) {
    const std::uint64_t offset = bscale >= 0 ? 1 : PowerOfTwo(-bscale);
    return XmegaSetting{static_cast<std::uint32_t>(steps - offset), bscale};
}

std::uint64_t StepsOfXmegaSetting(const XmegaSetting& setting) {
    return setting.bsel + (setting.bscale >= 0 ? 1 : PowerOfTwo(-setting.bscale));
}

bool IsValidXmegaSetting(const XmegaSetting& setting, SpeedMode mode) {
    if (setting.bscale < kSmallestBscale || setting.bscale > kLargestBscale ||
        setting.bsel > kLargestBsel) {
        return false;
    }
    const StepDivider divider = XmegaDivider(1, setting.bscale, mode);
    const std::uint64_t steps = StepsOfXmegaSetting(setting);
    return steps >= divider.fewestSteps && steps <= divider.mostSteps;
}

XmegaSetting ClosestXmegaSetting(std::uint32_t clockHz, std::uint32_t baud, SpeedMode mode) {
    XmegaSetting best;
    Fraction bestRate;
    UInt128 bestDistance = 0; // |rate - baud| * rate's denominator
    bool found = false;
    for (const int bscale : kBscalePreference) {
        const StepDivider divider = XmegaDivider(clockHz, bscale, mode);
        const std::uint64_t steps = ClosestSteps(divider, baud);
        const Fraction rate = StepRate(divider, steps);
        const UInt128 produced = UInt128{baud} * rate.denominator;
        const UInt128 distance =
            produced > rate.magnitude ? produced - rate.magnitude : rate.magnitude - produced;
        // distance / denominator against bestDistance / bestRate.denominator;
        // equally far off, the slower rate wins.
        const UInt128 here = distance * bestRate.denominator;
        const UInt128 there = bestDistance * rate.denominator;
        if (!found || here < there || (here == there && Compare(rate, bestRate) < 0)) {
            best = XmegaSettingOfSteps(bscale, steps);
            bestRate = rate;
            bestDistance = distance;
            found = true;
        }
    }
    return best;
}

StepDivider XmegaSyncDivider(std::uint32_t clockHz) {
    return StepDivider{clockHz, 2, 2, std::uint64_t{kLargestBsel} + 1};
}

} // namespace ubrr
