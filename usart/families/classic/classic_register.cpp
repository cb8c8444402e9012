#include "classic_register.h"

namespace ubrr {

StepDivider ClassicDivider(std::uint32_t clockHz, SpeedMode mode) {
    return StepDivider{clockHz, AvrCyclesPerStep(mode), 1,
                       std::uint64_t{kLargestAvrRegisterValue} + 1};
}

StepDivider ClassicSyncDivider(std::uint32_t clockHz) {
    return StepDivider{clockHz, 2, 1, std::uint64_t{kLargestAvrRegisterValue} + 1};
}

} // namespace ubrr
