#include "fraction.h"

#include "integer_text.h"

namespace ubrr {
namespace {

// A 256-bit product as two 128-bit halves, compared high half first.
struct WideProduct {
    UInt128 high;
    UInt128 low;
};

WideProduct Multiply(UInt128 a, UInt128 b) {
    constexpr UInt128 kLowMask = ~std::uint64_t{0};
    const UInt128 aLow = a & kLowMask, aHigh = a >> 64;
    const UInt128 bLow = b & kLowMask, bHigh = b >> 64;
    const UInt128 lowLow = aLow * bLow;
    const UInt128 lowHigh = aLow * bHigh;
    const UInt128 highLow = aHigh * bLow;
    const UInt128 middle = (lowLow >> 64) + (lowHigh & kLowMask) + (highLow & kLowMask);
    return WideProduct{aHigh * bHigh + (lowHigh >> 64) + (highLow >> 64) + (middle >> 64),
                       (middle << 64) | (lowLow & kLowMask)};
}

int CompareWide(const WideProduct& a, const WideProduct& b) {
    if (a.high != b.high) {
        return a.high < b.high ? -1 : 1;
    }
    return a.low < b.low ? -1 : (a.low > b.low ? 1 : 0);
}

} // namespace

int CompareMagnitudes(const Fraction& a, const Fraction& b) {
    const UInt128 left = a.magnitude * b.denominator;
    const UInt128 right = b.magnitude * a.denominator;
    return left < right ? -1 : (left > right ? 1 : 0);
}

int CompareShares(const Fraction& a, const Fraction& aScale, const Fraction& b,
                  const Fraction& bScale) {
    // |a| * |bScale| against |b| * |aScale|, all over the common denominator.
    const WideProduct left =
        Multiply(a.magnitude * aScale.denominator, bScale.magnitude * b.denominator);
    const WideProduct right =
        Multiply(b.magnitude * bScale.denominator, aScale.magnitude * a.denominator);
    return CompareWide(left, right);
}

int Compare(const Fraction& a, const Fraction& b) {
    const bool aNegative = a.negative && a.magnitude != 0;
    const bool bNegative = b.negative && b.magnitude != 0;
    if (aNegative != bNegative) {
        return aNegative ? -1 : 1;
    }
    const int magnitudeOrder = CompareMagnitudes(a, b);
    return aNegative ? -magnitudeOrder : magnitudeOrder;
}

std::string FixedPointText(const Fraction& value, int places, char decimalMark, bool plusSign) {
    UInt128 scale = 1;
    for (int i = 0; i < places; ++i) {
        scale *= 10;
    }
    const UInt128 scaled = value.magnitude * scale;
    UInt128 units = scaled / value.denominator;
    if (2 * (scaled % value.denominator) >= value.denominator) {
        ++units;
    }
    std::string digits = DecimalText(static_cast<std::int64_t>(units));
    if (digits.size() <= static_cast<std::size_t>(places)) {
        digits.insert(0, static_cast<std::size_t>(places) + 1 - digits.size(), '0');
    }
    if (places > 0) {
        digits.insert(digits.size() - static_cast<std::size_t>(places), 1, decimalMark);
    }
    if (units == 0) {
        return digits;
    }
    if (value.negative) {
        return '-' + digits;
    }
    return plusSign ? '+' + digits : digits;
}

} // namespace ubrr
