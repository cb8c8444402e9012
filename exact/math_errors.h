#pragma once

#include <stdexcept>

namespace ubrr {

// The failures of the register arithmetic, each meaning that the pair cannot
// be reached: a zero divisor, 0 / 0, a value out of range. Named after the
// floating-point exceptions they stand for, and sharing one base, so that a
// recalculation catches every computation failure in one place while any
// other error still escapes.
class EMathError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// A non-zero number divided by zero.
class EZeroDivide : public EMathError {
  public:
    EZeroDivide() : EMathError("division by zero") {}
};

// An operation without a meaningful result, such as 0 / 0 or an integer
// conversion out of range.
class EInvalidOp : public EMathError {
  public:
    EInvalidOp() : EMathError("invalid floating-point operation") {}
};

} // namespace ubrr
