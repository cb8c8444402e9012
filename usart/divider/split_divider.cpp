#include "split_divider.h"

namespace ubrr {

std::uint64_t JoinedSteps(const SplitSetting& setting, int fractionBits) {
    return (std::uint64_t{setting.whole} << fractionBits) + setting.fraction;
}

SplitSetting SplitSteps(std::uint64_t steps, int fractionBits) {
    const std::uint64_t fractionMask = (std::uint64_t{1} << fractionBits) - 1;
    return SplitSetting{static_cast<std::uint32_t>(steps >> fractionBits),
                        static_cast<std::uint32_t>(steps & fractionMask)};
}

SplitChoice ClosestSplitSetting(const SplitDivider& divider, std::uint32_t baud) {
    const std::uint64_t steps = ClosestSteps(divider.steps, baud);
    return SplitChoice{SplitSteps(steps, divider.fractionBits), StepRate(divider.steps, steps)};
}

Fraction SplitRate(const SplitDivider& divider, const SplitSetting& setting) {
    return StepRate(divider.steps, JoinedSteps(setting, divider.fractionBits));
}

UsartSetting UsartSettingOf(const SplitChoice& choice) {
    return UsartSetting{{choice.setting.whole, choice.setting.fraction}, choice.rate};
}

SplitSetting SplitSettingOf(const UsartSetting& setting) {
    return SplitSetting{static_cast<std::uint32_t>(setting.fields[0]),
                        static_cast<std::uint32_t>(setting.fields[1])};
}

} // namespace ubrr
