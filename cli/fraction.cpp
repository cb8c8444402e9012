#include "fraction.h"

#include "integer_text.h"

namespace ubrr {

int CompareMagnitudes(const Fraction& a, const Fraction& b) {
    const UInt128 left = a.magnitude * b.denominator;
    const UInt128 right = b.magnitude * a.denominator;
    return left < right ? -1 : (left > right ? 1 : 0);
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
