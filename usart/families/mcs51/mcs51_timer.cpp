#include "mcs51_timer.h"

namespace ubrr {

StepDivider Timer1Divider(std::uint32_t oscillatorHz, bool smod) {
    // 32 / 2^SMOD periods of the timer's overflow, each 12 cycles a count.
    return StepDivider{oscillatorHz, smod ? 192u : 384u, 1, kTimer1Reloads};
}

StepDivider Timer2Divider(std::uint32_t oscillatorHz) {
    return StepDivider{oscillatorHz, 32, 1, kTimer2Reloads};
}

std::uint32_t ClosestReload(const StepDivider& divider, std::uint32_t baud) {
    return static_cast<std::uint32_t>(divider.mostSteps - ClosestSteps(divider, baud));
}

Fraction ReloadRate(const StepDivider& divider, std::int64_t reload) {
    return StepRate(divider, divider.mostSteps - static_cast<std::uint64_t>(reload));
}

ReceiverWindow Mcs51ReceiverWindow(int frameBits) {
    return SampledReceiverWindow(frameBits, SampledWindow{16, 7, 9});
}

} // namespace ubrr
