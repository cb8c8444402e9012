#include "xmega_register.h"

#include "rate_error.h"

#include <algorithm>

namespace ubrr {
namespace {

std::uint64_t PowerOfTwo(int exponent) {
    return std::uint64_t{1} << exponent;
}

// The fewest steps (BSEL + 2^k) that BSCALE -k allows: BSEL >= 1, and
// 2^(2k+1) <= (D + 2) S * steps, the start and first stop bit around the D
// data and parity bits.
std::uint64_t FewestScaledSteps(int k, SpeedMode mode, int frameBits) {
    const std::uint64_t frameSamples =
        static_cast<std::uint64_t>(frameBits + 2) * AvrCyclesPerStep(mode);
    const std::uint64_t needed = PowerOfTwo(2 * k + 1);
    const std::uint64_t frameRule = (needed + frameSamples - 1) / frameSamples;
    return std::max(PowerOfTwo(k) + 1, frameRule);
}

// The steps of BSEL 0: steps = BSEL + this.
std::uint64_t StepsAtBselZero(int bscale) {
    return bscale >= 0 ? 1 : PowerOfTwo(-bscale);
}

// BSCALE's divider over all its steps, before the rules of a valid pair.
StepDivider DividerOfScale(std::uint32_t clockHz, int bscale, SpeedMode mode) {
    const std::uint64_t mostSteps = kLargestBsel + StepsAtBselZero(bscale);
    if (bscale >= 0) {
        return StepDivider{clockHz, AvrCyclesPerStep(mode) * PowerOfTwo(bscale), 1, mostSteps};
    }
    return StepDivider{std::uint64_t{clockHz} << -bscale, AvrCyclesPerStep(mode), 1, mostSteps};
}

XmegaSetting XmegaSettingOfSteps(int bscale, std::uint64_t steps) {
    return XmegaSetting{static_cast<std::uint32_t>(steps - StepsAtBselZero(bscale)), bscale};
}

// Order of preference among pairs with the same rate.
const int kBscalePreference[] = {0, 1, -1, 2, -2, 3, -3, 4, -4, 5, -5, 6, -6, 7, -7};

} // namespace

StepDivider XmegaDivider(std::uint32_t clockHz, int bscale, SpeedMode mode, int frameBits) {
    StepDivider divider = DividerOfScale(clockHz, bscale, mode);
    // BSEL 0 only with BSCALE 0; a negative BSCALE also by the frame rule.
    divider.fewestSteps = bscale == 0  ? 1
                          : bscale > 0 ? 2
                                       : FewestScaledSteps(-bscale, mode, frameBits);
    return divider;
}

std::uint64_t StepsOfXmegaSetting(const XmegaSetting& setting) {
    return setting.bsel + StepsAtBselZero(setting.bscale);
}

Fraction XmegaRate(std::uint32_t clockHz, const XmegaSetting& setting, SpeedMode mode) {
    return StepRate(DividerOfScale(clockHz, setting.bscale, mode), StepsOfXmegaSetting(setting));
}

bool IsValidXmegaSetting(const XmegaSetting& setting, SpeedMode mode, int frameBits) {
    if (setting.bscale < kSmallestBscale || setting.bscale > kLargestBscale) {
        return false;
    }
    // mostSteps is kLargestBsel + StepsAtBselZero, so it also bounds BSEL.
    const StepDivider divider = XmegaDivider(1, setting.bscale, mode, frameBits);
    const std::uint64_t steps = StepsOfXmegaSetting(setting);
    return steps >= divider.fewestSteps && steps <= divider.mostSteps;
}

XmegaChoice ClosestXmegaSetting(std::uint32_t clockHz, std::uint32_t baud, SpeedMode mode,
                                int frameBits) {
    XmegaChoice best;
    Fraction bestError;
    bool found = false;
    for (const int bscale : kBscalePreference) {
        const StepDivider divider = XmegaDivider(clockHz, bscale, mode, frameBits);
        const std::uint64_t steps = ClosestSteps(divider, baud);
        const Fraction rate = StepRate(divider, steps);
        const Fraction error = RateErrorPercent(rate, baud);
        // Equally far off, the slower rate wins; at the same rate, the BSCALE
        // met first.
        const int closer = CompareMagnitudes(error, bestError);
        if (!found || closer < 0 || (closer == 0 && Compare(rate, best.rate) < 0)) {
            best = XmegaChoice{XmegaSettingOfSteps(bscale, steps), rate};
            bestError = error;
            found = true;
        }
    }
    return best;
}

std::vector<std::uint64_t> XmegaBitLengths(SpeedMode mode, int frameBits) {
    std::vector<std::uint64_t> lengths;
    for (int bscale = kSmallestBscale; bscale <= kLargestBscale; ++bscale) {
        const StepDivider divider = XmegaDivider(1, bscale, mode, frameBits);
        const int shift = bscale - kSmallestBscale;
        for (std::uint64_t steps = divider.fewestSteps; steps <= divider.mostSteps; ++steps) {
            lengths.push_back(steps << shift);
        }
    }
    std::sort(lengths.begin(), lengths.end());
    lengths.erase(std::unique(lengths.begin(), lengths.end()), lengths.end());
    return lengths;
}

StepDivider XmegaSyncDivider(std::uint32_t clockHz) {
    return StepDivider{clockHz, 2, 2, std::uint64_t{kLargestBsel} + 1};
}

} // namespace ubrr
