#pragma once

#include <stdexcept>

namespace ubrr {

// The failures of the register arithmetic. They carry the names that the
// floating-point exceptions of a division by zero have always had in this
// program, so that one handler can catch every computation failure.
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
