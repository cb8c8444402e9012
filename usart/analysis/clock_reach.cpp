#include "clock_reach.h"

#include "nearest_standard_rate.h"

namespace ubrr {

ClockReach ReachOfClock(const UsartFamily& family, std::uint32_t clockHz, std::size_t mode,
                        int frameBits) {
    const SettingEnds ends = family.settingEnds(mode);
    ClockReach reach;
    reach.fastest = family.settingRate(clockHz, ends.fastest, mode);
    reach.slowest = family.settingRate(clockHz, ends.slowest, mode);
    for (const std::uint32_t rate : StandardRates()) {
        if (GivesExactly(family, clockHz, rate, mode, frameBits)) {
            reach.exactStandardRates.push_back(rate);
        }
    }
    return reach;
}

std::vector<ClockReach> ReachInEachMode(const UsartFamily& family, std::uint32_t clockHz,
                                        int frameBits) {
    std::vector<ClockReach> reach;
    for (std::size_t mode = 0; mode < family.facts().modes.size(); ++mode) {
        reach.push_back(ReachOfClock(family, clockHz, mode, frameBits));
    }
    return reach;
}

bool ReachesRate(const UsartFamily& family, std::uint32_t clockHz, std::uint32_t baud) {
    const Fraction wanted{false, baud, 1};
    for (std::size_t mode = 0; mode < family.facts().modes.size(); ++mode) {
        const SettingEnds ends = family.settingEnds(mode);
        if (Compare(family.settingRate(clockHz, ends.slowest, mode), wanted) <= 0 &&
            Compare(wanted, family.settingRate(clockHz, ends.fastest, mode)) <= 0) {
            return true;
        }
    }
    return false;
}

std::uint64_t FastestDivider(const UsartFamily& family) {
    std::uint64_t fewest = 0;
    for (std::size_t mode = 0; mode < family.facts().modes.size(); ++mode) {
        // The rate at a 1 Hz clock is 1 / divider.
        const Fraction rate = family.settingRate(1, family.settingEnds(mode).fastest, mode);
        const auto divider = static_cast<std::uint64_t>(rate.denominator / rate.magnitude);
        fewest = mode == 0 ? divider : std::min(fewest, divider);
    }
    return fewest;
}

} // namespace ubrr
