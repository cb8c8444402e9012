#pragma once

#include "wide_uint.h"

#include <cstdint>

namespace ubrr {

// A binary floating-point value with a 64-bit significand, the precision of
// the x87 extended format. Every operation below is computed exactly and
// rounded once, to nearest with ties to even, using integer arithmetic only,
// so the digits are the same on every host whatever its `long double` is.
//
// A finite value is significand * 2^exponent with the top significand bit
// set. Exponents stay within the x87 range for everything this program
// forms; the operations do not model overflow or underflow.
struct Extended {
    enum class Kind : std::uint8_t { Zero, Finite, Infinity, NaN };

    Kind kind = Kind::Zero;
    bool negative = false;
    std::uint64_t significand = 0;
    std::int32_t exponent = 0;

    static Extended fromInt64(std::int64_t value);
    static Extended fromDouble(double value);
    // Normalises significand * 2^exponent; a zero significand gives zero.
    static Extended finite(bool negative, std::uint64_t significand, std::int32_t exponent);
    static Extended infinity(bool negative);
    static Extended nan();

    bool isZero() const { return kind == Kind::Zero; }

    // Rounded to the nearest double, ties to even.
    double toDouble() const;
};

Extended Subtract(const Extended& a, const Extended& b);
Extended Add(const Extended& a, const Extended& b);
Extended Multiply(const Extended& a, const Extended& b);
// Throws EZeroDivide for x / 0 with x != 0 and EInvalidOp for 0 / 0.
Extended Divide(const Extended& a, const Extended& b);

// Rounds the exact value (-1)^negative * (magnitude + tail) * 2^exponent to a
// 64-bit significand, where 0 < tail < 1 when `sticky` is set. With `sticky`,
// the magnitude must have at least 66 bits, so that the round bit is exact.
Extended RoundToExtended(bool negative, UInt128 magnitude, std::int32_t exponent, bool sticky);

// Nearest integer, a value exactly halfway going to the even neighbour.
// Throws EInvalidOp when the result does not fit a signed 64-bit integer.
std::int64_t RoundHalfEven(const Extended& value);

} // namespace ubrr
