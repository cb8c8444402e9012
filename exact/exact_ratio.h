#pragma once

#include "fraction.h"
#include "wide_uint.h"

#include <optional>

namespace ubrr {

// Greatest common divisor; Gcd(0, b) = b.
UInt128 Gcd(UInt128 a, UInt128 b);

// A signed rational on 128-bit parts, always in lowest terms, for the steps
// whose intermediate products outgrow a Fraction's 64-bit denominator (the
// ratio of two ends' rates, a margin against a receiver's window). Every
// operation is exact or reports overflow as no value, so an answer is never
// silently wrong.
struct ExactRatio {
    bool negative = false;
    UInt128 numerator = 0;
    UInt128 denominator = 1;
};

ExactRatio FromFraction(const Fraction& value);

// 1 + percent / 100, the factor actual / wanted of an end whose error is
// `percent`: +2.5 % -> 41/40.
std::optional<ExactRatio> FactorFromPercent(const Fraction& percent);

std::optional<ExactRatio> Multiply(const ExactRatio& a, const ExactRatio& b);
std::optional<ExactRatio> Divide(const ExactRatio& a, const ExactRatio& b);
std::optional<ExactRatio> Subtract(const ExactRatio& a, const ExactRatio& b);
std::optional<ExactRatio> MultiplyBy(const ExactRatio& a, std::uint64_t factor);

// The same value as a Fraction, when the denominator fits its 64 bits.
std::optional<Fraction> ToFraction(const ExactRatio& value);

} // namespace ubrr
