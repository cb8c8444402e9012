#include "register_result.h"

#include "extended.h"

#include <cmath>

namespace ubrr {

RegisterResult ComputeRegisterResult(SelectionState& state) {
    // Widened before the shift, so that no rate can overflow the divisor.
    const std::int64_t divisor = std::int64_t{state.BaudRate} * 16;
    const Extended quotient =
        Divide(Extended::fromInt64(state.CrystalFrequency), Extended::fromInt64(divisor));
    state.UbrrValue = Subtract(quotient, Extended::fromInt64(1)).toDouble();

    const Extended ubrr = Extended::fromDouble(state.UbrrValue);
    const auto truncated = static_cast<std::int64_t>(std::trunc(state.UbrrValue));
    const Extended fraction = Subtract(ubrr, Extended::fromInt64(truncated));
    state.ErrorRatio = Divide(fraction, Extended::fromInt64(truncated)).toDouble();

    return RegisterResult{state.UbrrValue, state.ErrorRatio, RoundHalfEven(ubrr)};
}

} // namespace ubrr
