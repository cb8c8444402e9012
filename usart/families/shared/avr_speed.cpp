#include "avr_speed.h"

namespace ubrr {

std::uint32_t AvrCyclesPerStep(SpeedMode mode) {
    return mode == SpeedMode::Normal ? 16 : 8;
}

} // namespace ubrr
