#include "register_choice.h"

#include "classic_register.h"

namespace ubrr {

std::uint32_t Divisor(SpeedMode mode) {
    return mode == SpeedMode::Normal ? 16 : 8;
}

std::uint32_t ClosestRegisterValue(std::uint32_t clockHz, std::uint32_t baud, SpeedMode mode) {
    // steps = UBRR + 1
    return static_cast<std::uint32_t>(ClosestSteps(ClassicDivider(clockHz, mode), baud) - 1);
}

} // namespace ubrr
