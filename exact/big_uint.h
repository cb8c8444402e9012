#pragma once

#include "wide_uint.h"

#include <cstdint>
#include <vector>

namespace ubrr {

// An unbounded unsigned integer with just the operations that exact decimal
// scaling of extreme magnitudes needs. Numbers of everyday size never get here.
class BigUint {
  public:
    explicit BigUint(std::uint64_t value = 0);

    void multiplyBy(std::uint32_t factor);
    void shiftLeft(std::uint32_t bits);
    void shiftRightOne();
    // Requires *this >= other.
    void subtract(const BigUint& other);
    int compare(const BigUint& other) const;
    bool isZero() const { return limbs_.empty(); }
    std::uint64_t bitLength() const;

  private:
    void trim();

    std::vector<std::uint32_t> limbs_; // least significant first, no leading zeros
};

// floor(numerator / denominator) when it is below 2^127, and whether a
// remainder was left; the caller guarantees the bound.
struct BigQuotient {
    UInt128 quotient;
    bool inexact;
};
BigQuotient DivideSmallQuotient(BigUint numerator, BigUint denominator);

} // namespace ubrr
