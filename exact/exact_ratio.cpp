#include "exact_ratio.h"

#include <cstdint>
#include <limits>

namespace ubrr {
namespace {

std::optional<UInt128> CheckedProduct(UInt128 a, UInt128 b) {
    UInt128 product = 0;
    if (__builtin_mul_overflow(a, b, &product)) {
        return std::nullopt;
    }
    return product;
}

ExactRatio Reduced(bool negative, UInt128 numerator, UInt128 denominator) {
    const UInt128 divisor = Gcd(numerator, denominator);
    return ExactRatio{negative && numerator != 0, numerator / divisor, denominator / divisor};
}

// (a.n * b.n) / (a.d * b.d) for non-negative parts, cross-reduced first so
// that a product overflows only when the result itself cannot be held.
std::optional<ExactRatio> Product(UInt128 aNumerator, UInt128 aDenominator, UInt128 bNumerator,
                                  UInt128 bDenominator, bool negative) {
    const UInt128 first = Gcd(aNumerator, bDenominator);
    const UInt128 second = Gcd(bNumerator, aDenominator);
    const auto numerator = CheckedProduct(aNumerator / first, bNumerator / second);
    const auto denominator = CheckedProduct(aDenominator / second, bDenominator / first);
    if (!numerator || !denominator) {
        return std::nullopt;
    }
    return Reduced(negative, *numerator, *denominator);
}

} // namespace

UInt128 Gcd(UInt128 a, UInt128 b) {
    while (b != 0) {
        const UInt128 rest = a % b;
        a = b;
        b = rest;
    }
    return a;
}

ExactRatio FromFraction(const Fraction& value) {
    return Reduced(value.negative, value.magnitude, value.denominator);
}

std::optional<ExactRatio> FactorFromPercent(const Fraction& percent) {
    const ExactRatio share = FromFraction(percent);
    const auto hundredths = CheckedProduct(share.denominator, 100);
    if (!hundredths) {
        return std::nullopt;
    }
    if (share.negative && share.numerator > *hundredths) {
        return std::nullopt; // below -100 %: no rate at all
    }
    const UInt128 numerator =
        share.negative ? *hundredths - share.numerator : *hundredths + share.numerator;
    if (numerator < *hundredths && !share.negative) {
        return std::nullopt; // wrapped around
    }
    return Reduced(false, numerator, *hundredths);
}

std::optional<ExactRatio> Multiply(const ExactRatio& a, const ExactRatio& b) {
    return Product(a.numerator, a.denominator, b.numerator, b.denominator,
                   a.negative != b.negative);
}

std::optional<ExactRatio> Divide(const ExactRatio& a, const ExactRatio& b) {
    if (b.numerator == 0) {
        return std::nullopt;
    }
    return Product(a.numerator, a.denominator, b.denominator, b.numerator,
                   a.negative != b.negative);
}

std::optional<ExactRatio> MultiplyBy(const ExactRatio& a, std::uint64_t factor) {
    return Product(a.numerator, a.denominator, factor, 1, a.negative);
}

std::optional<ExactRatio> Subtract(const ExactRatio& a, const ExactRatio& b) {
    // a.n / a.d - b.n / b.d over the least common denominator.
    const UInt128 common = Gcd(a.denominator, b.denominator);
    const auto denominator = CheckedProduct(a.denominator / common, b.denominator);
    const auto left = CheckedProduct(a.numerator, b.denominator / common);
    const auto right = CheckedProduct(b.numerator, a.denominator / common);
    if (!denominator || !left || !right) {
        return std::nullopt;
    }
    if (a.negative == b.negative) {
        // Same sign: the magnitudes subtract.
        const bool flips = *right > *left;
        return Reduced(a.negative != flips, flips ? *right - *left : *left - *right, *denominator);
    }
    const UInt128 sum = *left + *right;
    if (sum < *left) {
        return std::nullopt;
    }
    return Reduced(a.negative, sum, *denominator);
}

std::optional<Fraction> ToFraction(const ExactRatio& value) {
    if (value.denominator > std::numeric_limits<std::uint64_t>::max()) {
        return std::nullopt;
    }
    return Fraction{value.negative, value.numerator, static_cast<std::uint64_t>(value.denominator)};
}

} // namespace ubrr
