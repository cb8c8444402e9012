#include "baud16_register.h"

namespace ubrr {

StepDivider Baud16Divider(std::uint32_t clockHz, SpeedMode mode) {
    return StepDivider{std::uint64_t{clockHz} << kBaud16FractionBits, AvrCyclesPerStep(mode),
                       kSmallestBaud16, kLargestBaud16};
}

StepDivider Baud16SyncDivider(std::uint32_t clockHz) {
    return StepDivider{clockHz, 2, 1, kLargestBaud16 >> kBaud16FractionBits};
}

} // namespace ubrr
