#pragma once

#include "avr_speed.h"
#include "step_divider.h"

#include <cstdint>

namespace ubrr {

// The classic UBRR (12 bits): f / (S * (UBRR + 1)) asynchronously,
// f / (2 * (UBRR + 1)) in synchronous master mode (and the USART's SPI master
// mode). steps = UBRR + 1, 1...4096, so every register value is usable and
// each mode always has a closest one.
StepDivider ClassicDivider(std::uint32_t clockHz, SpeedMode mode);
StepDivider ClassicSyncDivider(std::uint32_t clockHz);

} // namespace ubrr
