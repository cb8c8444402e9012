#pragma once

#include "selection_state.h"

#include <cstdint>

namespace ubrr {

struct RegisterResult {
    double UbrrValue;           // f / (16 * baud) - 1, the nearest double
    double ErrorRatio;          // (UbrrValue - T) / T, T the truncated value
    std::int64_t RegisterValue; // UbrrValue rounded, halves to even
};

// Computes the register value for the frequency and rate in `state`, with
// every intermediate rounded to a 64-bit significand and the stored values to
// double. Writes `state.UbrrValue`, and `state.ErrorRatio` on success only.
//
// The error is measured against the truncated value T while the rounded value
// is delivered: 10 MHz and 230400 give UbrrValue 1.7126736111111112,
// RegisterValue 2 and ErrorRatio 0.7126736111111112 (the error of T = 1).
//
// Throws EZeroDivide (or EInvalidOp for 0 / 0) when T is 0, that is when the
// register value would be below 1, and likewise when the rate is 0.
RegisterResult ComputeRegisterResult(SelectionState& state);

} // namespace ubrr
