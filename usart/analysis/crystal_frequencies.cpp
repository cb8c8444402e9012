#include "crystal_frequencies.h"

#include "exact_ratio.h"

#include <algorithm>
#include <limits>
#include <numeric>

namespace ubrr {
const std::vector<std::uint32_t>& SoldCrystalFrequencies() {
    static const std::vector<std::uint32_t> frequencies = {
        1000000,  1843200,  2000000,  3686400,  4000000,  4915200,  6000000,  7372800,
        8000000,  9830400,  10000000, 11059200, 12000000, 12288000, 14745600, 16000000,
        18432000, 20000000, 22118400, 24000000, 24576000, 25000000, 32000000,
    };
    return frequencies;
}

std::optional<std::uint32_t> ExactClockStep(const std::vector<std::uint32_t>& rates,
                                            std::uint64_t cyclesPerBit) {
    constexpr UInt128 kLargestClock = std::numeric_limits<std::uint32_t>::max();
    if (rates.empty()) {
        return std::nullopt;
    }
    UInt128 step = 1;
    for (const std::uint32_t rate : rates) {
        const UInt128 cyclesPerRate = UInt128{rate} * cyclesPerBit;
        step = step / Gcd(step, cyclesPerRate) * cyclesPerRate;
        if (step > kLargestClock) {
            return std::nullopt;
        }
    }
    return static_cast<std::uint32_t>(step);
}

namespace {

bool GivesAllExactly(const std::vector<std::uint32_t>& rates, const UsartFamily& family,
                     std::uint32_t clockHz, std::size_t mode, int frameBits) {
    return std::all_of(rates.begin(), rates.end(), [&](std::uint32_t rate) {
        return GivesExactly(family, clockHz, rate, mode, frameBits);
    });
}

// The divisors D / k of D = addedParts * S * gcd(rates), k = 1, 2, ..., from
// the largest within mostHz down to S * the fastest rate.
ExactClockRule DividingClocks(const std::vector<std::uint32_t>& rates, const UsartFamily& family,
                              std::size_t mode, int frameBits, std::uint32_t fewestHz,
                              std::uint32_t mostHz) {
    const ExactClockShape shape = family.exactClockShape(mode);
    ExactClockRule rule{mode, shape.cyclesPerBit, std::nullopt, {}, shape.addedParts, {}};
    if (rates.empty() || mostHz == 0) {
        return rule;
    }
    std::uint64_t common = 0;
    for (const std::uint32_t rate : rates) {
        common = std::gcd(common, std::uint64_t{rate});
    }
    const std::uint64_t dividend = shape.addedParts * shape.cyclesPerBit * common;
    rule.dividendHz = dividend;
    const std::uint64_t fastest = *std::max_element(rates.begin(), rates.end());
    const std::uint64_t least =
        std::max<std::uint64_t>({fewestHz, 1, shape.cyclesPerBit * fastest});
    for (std::uint64_t k = (dividend + mostHz - 1) / mostHz; dividend / k >= least; ++k) {
        const auto clockHz = static_cast<std::uint32_t>(dividend / k);
        if (dividend % k == 0 && GivesAllExactly(rates, family, clockHz, mode, frameBits)) {
            rule.clocks.push_back(clockHz);
        }
    }
    std::reverse(rule.clocks.begin(), rule.clocks.end());
    return rule;
}

} // namespace

ExactClockRule ExactClocks(const std::vector<std::uint32_t>& rates, const UsartFamily& family,
                           std::size_t mode, int frameBits, std::uint32_t fewestHz,
                           std::uint32_t mostHz) {
    const ExactClockShape shape = family.exactClockShape(mode);
    if (shape.addedParts != 0) {
        return DividingClocks(rates, family, mode, frameBits, fewestHz, mostHz);
    }
    ExactClockRule rule{mode, shape.cyclesPerBit, ExactClockStep(rates, shape.cyclesPerBit), {}, 0,
                        {}};
    const std::optional<std::uint32_t>& step = rule.stepHz;
    if (!step) {
        return rule;
    }
    const std::uint32_t slowest = *std::min_element(rates.begin(), rates.end());
    const std::uint64_t last =
        std::min<std::uint64_t>(mostHz, shape.largestWholeDivider * shape.cyclesPerBit * slowest);
    const std::uint64_t first = (std::uint64_t{fewestHz} + *step - 1) / *step * *step;
    // From fewestHz 0 the first multiple would be 0 Hz.
    for (std::uint64_t clock = std::max<std::uint64_t>(first, *step); clock <= last;
         clock += *step) {
        const auto clockHz = static_cast<std::uint32_t>(clock);
        if (GivesAllExactly(rates, family, clockHz, mode, frameBits)) {
            rule.clocks.push_back(clockHz);
        }
    }
    return rule;
}

} // namespace ubrr
