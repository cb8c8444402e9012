#pragma once

#include "step_divider.h"
#include "usart_family.h"

namespace ubrr {

// The exact clocks of a divider that reaches every step count of its range,
// its best setting the nearest: given at 1 Hz, its scaledClock is the steps a
// cycle. Every clock that is a whole count of steps within the range is
// exact, so they repeat every cyclesPerStep * rate. The PL011 at 1 Hz:
// 4 steps a cycle of 16, 64...4194240 of them.
ExactClockShape EveryCountClockShape(const StepDivider& atOneHz);

} // namespace ubrr
