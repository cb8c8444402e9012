#include "pic_brg.h"

namespace ubrr {

BrgChoice ClosestBrgSetting(const StepDivider& divider, std::uint32_t baud) {
    const std::uint64_t steps = ClosestSteps(divider, baud);
    return BrgChoice{static_cast<std::uint32_t>(steps - 1), StepRate(divider, steps)};
}

Fraction BrgRate(const StepDivider& divider, std::uint32_t value) {
    return StepRate(divider, std::uint64_t{value} + 1);
}

} // namespace ubrr
