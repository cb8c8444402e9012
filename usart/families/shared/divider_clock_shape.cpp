#include "divider_clock_shape.h"

namespace ubrr {

ExactClockShape EveryCountClockShape(const StepDivider& atOneHz) {
    return {atOneHz.cyclesPerStep, atOneHz.mostSteps,   0,
            atOneHz.scaledClock,   atOneHz.fewestSteps, atOneHz.cyclesPerStep};
}

} // namespace ubrr
