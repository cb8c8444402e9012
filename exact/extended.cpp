#include "extended.h"

#include "math_errors.h"
#include "wide_uint.h"

#include <cassert>
#include <cmath>
#include <limits>

namespace ubrr {
namespace {

bool MagnitudeLess(const Extended& a, const Extended& b) {
    if (a.isZero() || b.isZero()) {
        return a.isZero() && !b.isZero();
    }
    if (a.exponent != b.exponent) {
        return a.exponent < b.exponent;
    }
    return a.significand < b.significand;
}

// Adds `b` to `a` when `negateB` is false, subtracts it otherwise; finite or
// zero operands only.
Extended AddSigned(const Extended& a, const Extended& b, bool negateB) {
    const bool bNegative = b.negative != negateB;
    if (b.isZero()) {
        if (a.isZero()) {
            // Round to nearest: -0 only when both zeros are negative.
            return Extended{Extended::Kind::Zero, a.negative && bNegative, 0, 0};
        }
        return a;
    }
    if (a.isZero()) {
        Extended result = b;
        result.negative = bNegative;
        return result;
    }
    const bool swap = MagnitudeLess(a, b);
    const Extended& large = swap ? b : a;
    const Extended& small = swap ? a : b;
    const bool largeNegative = swap ? bNegative : a.negative;
    const bool smallNegative = swap ? a.negative : bNegative;

    // The larger operand occupies bits 63..126, leaving room for a carry.
    const UInt128 largeFrame = UInt128{large.significand} << 63;
    const std::int64_t distance = std::int64_t{large.exponent} - small.exponent;
    UInt128 smallFrame = 0;
    bool sticky = false;
    if (distance <= 63) {
        smallFrame = UInt128{small.significand} << (63 - distance);
    } else if (distance <= 126) {
        const int shift = static_cast<int>(distance - 63);
        smallFrame = small.significand >> shift;
        sticky = (small.significand & ((std::uint64_t{1} << shift) - 1)) != 0;
    } else {
        sticky = true;
    }

    const std::int32_t exponent = large.exponent - 63;
    if (largeNegative == smallNegative) {
        return RoundToExtended(largeNegative, largeFrame + smallFrame, exponent, sticky);
    }
    if (largeFrame == smallFrame && !sticky) {
        return Extended{}; // an exact zero difference is +0
    }
    // large - (small + tail) = (large - small - 1) + (1 - tail)
    const UInt128 difference = largeFrame - smallFrame - (sticky ? 1 : 0);
    return RoundToExtended(largeNegative, difference, exponent, sticky);
}

} // namespace

Extended RoundToExtended(bool negative, UInt128 magnitude, std::int32_t exponent, bool sticky) {
    const int length = BitLength(magnitude);
    if (length == 0) {
        return Extended{};
    }
    if (length <= 64) {
        assert(!sticky);
        const int shift = 64 - length;
        return Extended{Extended::Kind::Finite, negative,
                        static_cast<std::uint64_t>(magnitude << shift), exponent - shift};
    }
    const int drop = length - 64;
    assert(!sticky || drop >= 2);
    auto kept = static_cast<std::uint64_t>(magnitude >> drop);
    const UInt128 rest = magnitude & ((UInt128{1} << drop) - 1);
    const UInt128 half = UInt128{1} << (drop - 1);
    const bool roundUp = rest > half || (rest == half && (sticky || (kept & 1) != 0));
    exponent += drop;
    if (roundUp && ++kept == 0) {
        kept = std::uint64_t{1} << 63;
        ++exponent;
    }
    return Extended{Extended::Kind::Finite, negative, kept, exponent};
}

Extended Extended::finite(bool negative, std::uint64_t significand, std::int32_t exponent) {
    if (significand == 0) {
        return Extended{Kind::Zero, negative, 0, 0};
    }
    const int shift = __builtin_clzll(significand);
    return Extended{Kind::Finite, negative, significand << shift, exponent - shift};
}

Extended Extended::infinity(bool negative) {
    return Extended{Kind::Infinity, negative, 0, 0};
}

Extended Extended::nan() {
    return Extended{Kind::NaN, false, 0, 0};
}

Extended Extended::fromInt64(std::int64_t value) {
    const bool negative = value < 0;
    // Negating in unsigned arithmetic keeps INT64_MIN exact.
    const std::uint64_t magnitude = negative ? std::uint64_t{0} - static_cast<std::uint64_t>(value)
                                             : static_cast<std::uint64_t>(value);
    return finite(negative, magnitude, 0);
}

Extended Extended::fromDouble(double value) {
    const bool negative = std::signbit(value);
    if (std::isnan(value)) {
        return nan();
    }
    if (std::isinf(value)) {
        return infinity(negative);
    }
    if (value == 0) {
        return Extended{Kind::Zero, negative, 0, 0};
    }
    int binaryExponent = 0;
    const double fraction = std::frexp(std::fabs(value), &binaryExponent); // in [0.5, 1)
    const auto significand = static_cast<std::uint64_t>(std::ldexp(fraction, 64));
    return finite(negative, significand, binaryExponent - 64);
}

double Extended::toDouble() const {
    switch (kind) {
    case Kind::Zero:
        return negative ? -0.0 : 0.0;
    case Kind::Infinity:
        return negative ? -std::numeric_limits<double>::infinity()
                        : std::numeric_limits<double>::infinity();
    case Kind::NaN:
        return std::numeric_limits<double>::quiet_NaN();
    case Kind::Finite:
        break;
    }
    // The value lies in [2^top, 2^(top+1)); below 2^-1022 doubles lose
    // precision, so fewer bits are kept there.
    const std::int64_t top = std::int64_t{exponent} + 63;
    std::int64_t bits = 53;
    if (top < -1022) {
        bits -= -1022 - top;
    }
    if (bits < 0) {
        return negative ? -0.0 : 0.0;
    }
    const int drop = static_cast<int>(64 - bits);
    std::uint64_t kept = drop == 64 ? 0 : significand >> drop;
    const std::uint64_t rest = significand & ((std::uint64_t{1} << (drop - 1) << 1) - 1);
    const std::uint64_t half = std::uint64_t{1} << (drop - 1);
    if (rest > half || (rest == half && (kept & 1) != 0)) {
        ++kept; // may carry into a new top bit, which ldexp takes exactly
    }
    const double magnitude = std::ldexp(static_cast<double>(kept), exponent + drop);
    return negative ? -magnitude : magnitude;
}

Extended Subtract(const Extended& a, const Extended& b) {
    return AddSigned(a, b, true);
}

Extended Add(const Extended& a, const Extended& b) {
    return AddSigned(a, b, false);
}

Extended Multiply(const Extended& a, const Extended& b) {
    const bool negative = a.negative != b.negative;
    if (a.isZero() || b.isZero()) {
        return Extended{Extended::Kind::Zero, negative, 0, 0};
    }
    const UInt128 product = UInt128{a.significand} * b.significand;
    return RoundToExtended(negative, product, a.exponent + b.exponent, false);
}

Extended Divide(const Extended& a, const Extended& b) {
    if (b.isZero()) {
        if (a.isZero()) {
            throw EInvalidOp();
        }
        throw EZeroDivide();
    }
    const bool negative = a.negative != b.negative;
    if (a.isZero()) {
        return Extended{Extended::Kind::Zero, negative, 0, 0};
    }
    const UInt128 numerator = UInt128{a.significand} << 64;
    const UInt128 quotient = numerator / b.significand;
    const UInt128 remainder = numerator % b.significand;
    // Two more quotient bits make the round bit exact; the rest is sticky.
    const UInt128 scaledRemainder = remainder << 2;
    const UInt128 extended = (quotient << 2) | (scaledRemainder / b.significand);
    const bool sticky = scaledRemainder % b.significand != 0;
    return RoundToExtended(negative, extended, a.exponent - b.exponent - 66, sticky);
}

std::int64_t RoundHalfEven(const Extended& value) {
    if (value.kind == Extended::Kind::Zero) {
        return 0;
    }
    if (value.kind != Extended::Kind::Finite || value.exponent > -1) {
        // Zero exponent or more means a magnitude of at least 2^63.
        if (value.kind == Extended::Kind::Finite && value.negative && value.exponent == 0 &&
            value.significand == std::uint64_t{1} << 63) {
            return std::numeric_limits<std::int64_t>::min();
        }
        throw EInvalidOp();
    }
    const int drop = -value.exponent;
    std::uint64_t kept = drop >= 64 ? 0 : value.significand >> drop;
    if (drop <= 64) {
        const UInt128 rest = UInt128{value.significand} & ((UInt128{1} << drop) - 1);
        const UInt128 half = UInt128{1} << (drop - 1);
        if (rest > half || (rest == half && (kept & 1) != 0)) {
            ++kept;
        }
    }
    if (kept > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
        if (value.negative && kept == std::uint64_t{1} << 63) {
            return std::numeric_limits<std::int64_t>::min();
        }
        throw EInvalidOp();
    }
    const auto magnitude = static_cast<std::int64_t>(kept);
    return value.negative ? -magnitude : magnitude;
}

} // namespace ubrr
