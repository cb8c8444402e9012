#include "decimal_scaling.h"

#include "big_uint.h"

namespace ubrr {
namespace {

// 5^0 to 5^27, the powers of five below 2^64.
constexpr std::uint64_t kPowersOfFive[] = {
    1ULL,
    5ULL,
    25ULL,
    125ULL,
    625ULL,
    3125ULL,
    15625ULL,
    78125ULL,
    390625ULL,
    1953125ULL,
    9765625ULL,
    48828125ULL,
    244140625ULL,
    1220703125ULL,
    6103515625ULL,
    30517578125ULL,
    152587890625ULL,
    762939453125ULL,
    3814697265625ULL,
    19073486328125ULL,
    95367431640625ULL,
    476837158203125ULL,
    2384185791015625ULL,
    11920928955078125ULL,
    59604644775390625ULL,
    298023223876953125ULL,
    1490116119384765625ULL,
    7450580596923828125ULL,
};
constexpr std::int32_t kLargestPowerOfFive = 27;

ScaledValue ShiftExactly(UInt128 value, std::int64_t shift) {
    if (shift >= 0) {
        return {value << shift, false};
    }
    if (shift <= -128) {
        return {0, value != 0};
    }
    const auto right = static_cast<int>(-shift);
    return {value >> right, (value & ((UInt128{1} << right) - 1)) != 0};
}

void MultiplyByPowerOfFive(BigUint& value, std::int32_t power) {
    constexpr std::int32_t kChunk = 13; // 5^13 is the largest power of five below 2^32
    for (; power >= kChunk; power -= kChunk) {
        value.multiplyBy(static_cast<std::uint32_t>(kPowersOfFive[kChunk]));
    }
    value.multiplyBy(static_cast<std::uint32_t>(kPowersOfFive[power]));
}

// Any power, any exponent: both sides as big integers, then one division.
ScaledValue ScaleWithBigIntegers(std::uint64_t significand, std::int32_t power,
                                 std::int64_t binaryShift) {
    BigUint numerator(significand);
    BigUint denominator(1);
    MultiplyByPowerOfFive(power >= 0 ? numerator : denominator, power >= 0 ? power : -power);
    if (binaryShift >= 0) {
        numerator.shiftLeft(static_cast<std::uint32_t>(binaryShift));
    } else {
        denominator.shiftLeft(static_cast<std::uint32_t>(-binaryShift));
    }
    const BigQuotient result = DivideSmallQuotient(numerator, denominator);
    return {result.quotient, result.inexact};
}

} // namespace

ScaledValue ScaleByPowerOfTen(const Extended& magnitude, std::int32_t power) {
    // value * 10^power = significand * 5^power * 2^(exponent + power)
    const std::int64_t binaryShift = std::int64_t{magnitude.exponent} + power + kScaledFractionBits;
    const std::uint64_t significand = magnitude.significand;

    // Everyday magnitudes fit 128-bit arithmetic.
    if (power >= 0 && power <= kLargestPowerOfFive) {
        const UInt128 product = UInt128{significand} * kPowersOfFive[power];
        if (binaryShift < 128 - BitLength(product)) {
            return ShiftExactly(product, binaryShift);
        }
    } else if (power < 0 && -power <= kLargestPowerOfFive) {
        const std::uint64_t divisor = kPowersOfFive[-power];
        if (binaryShift >= 0 && binaryShift <= 63) {
            const UInt128 numerator = UInt128{significand} << binaryShift;
            return {numerator / divisor, numerator % divisor != 0};
        }
        if (binaryShift < 0 && binaryShift > -64) {
            const UInt128 scaledDivisor = UInt128{divisor} << -binaryShift;
            return {significand / scaledDivisor, significand % scaledDivisor != 0};
        }
    } else if (power > kLargestPowerOfFive && power <= 2 * kLargestPowerOfFive && binaryShift < 0) {
        // Small magnitudes: the significand times two powers of five below
        // 2^64 fits 192 bits, high * 2^64 + low, and is then shifted right.
        const UInt128 partial = UInt128{significand} * kPowersOfFive[kLargestPowerOfFive];
        const std::uint64_t factor = kPowersOfFive[power - kLargestPowerOfFive];
        const UInt128 lowProduct = UInt128{static_cast<std::uint64_t>(partial)} * factor;
        const UInt128 high = (partial >> 64) * factor + (lowProduct >> 64);
        const auto low = static_cast<std::uint64_t>(lowProduct);
        const std::int64_t right = -binaryShift;
        if (right >= 64) {
            ScaledValue scaled = ShiftExactly(high, 64 - right);
            scaled.inexact = scaled.inexact || low != 0;
            return scaled;
        }
        if (BitLength(high) <= 64 + right) {
            return {(high << (64 - right)) | (low >> right),
                    (low & ((std::uint64_t{1} << right) - 1)) != 0};
        }
    }
    return ScaleWithBigIntegers(significand, power, binaryShift);
}

} // namespace ubrr
