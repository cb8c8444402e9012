#include "general_float_text.h"

#include "decimal_scaling.h"

#include <cstdint>

namespace ubrr {
namespace {

constexpr int kStepDigits = 18;
constexpr int kShownDigits = 15;
constexpr std::uint64_t kTen14 = 100000000000000ULL;
constexpr std::uint64_t kTen15 = 10 * kTen14;
constexpr std::uint64_t kTen17 = 100000000000000000ULL;
constexpr std::uint64_t kTen18 = 10 * kTen17;

std::int64_t FloorDivide(std::int64_t numerator, std::int64_t denominator) {
    const std::int64_t quotient = numerator / denominator;
    return (numerator % denominator != 0 && numerator < 0) ? quotient - 1 : quotient;
}

// The decimal exponent E of a positive value m, 10^(E-1) <= m < 10^E, with
// m * 10^(18-E) exactly scaled for it.
struct DecimalScaling {
    std::int32_t exponent;
    ScaledValue scaled;
};

DecimalScaling ScaleToEighteenDigits(const Extended& magnitude) {
    // m lies in [2^top, 2^(top+1)); 78913 / 2^18 is log10(2) to six digits,
    // close enough for a first guess that the loop below corrects.
    const std::int64_t top = std::int64_t{magnitude.exponent} + 63;
    auto exponent = static_cast<std::int32_t>(FloorDivide(top * 78913, 1 << 18) + 1);
    const UInt128 lowest = UInt128{kTen17} << kScaledFractionBits;
    const UInt128 limit = UInt128{kTen18} << kScaledFractionBits;
    for (;;) {
        const ScaledValue scaled = ScaleByPowerOfTen(magnitude, kStepDigits - exponent);
        if (scaled.fixed >= limit) {
            ++exponent;
        } else if (scaled.fixed < lowest) {
            --exponent;
        } else {
            return {exponent, scaled};
        }
    }
}

void AppendDecimal(std::string& text, std::uint64_t value) {
    char digits[20];
    int count = 0;
    do {
        digits[count++] = static_cast<char>('0' + value % 10);
        value /= 10;
    } while (value != 0);
    while (count > 0) {
        text.push_back(digits[--count]);
    }
}

} // namespace

std::string GeneralFloatText(const Extended& value, char decimalMark) {
    switch (value.kind) {
    case Extended::Kind::Zero:
        return "0";
    case Extended::Kind::Infinity:
        return value.negative ? "-INF" : "INF";
    case Extended::Kind::NaN:
        return "NAN";
    case Extended::Kind::Finite:
        break;
    }

    Extended magnitude = value;
    magnitude.negative = false;
    const DecimalScaling scaling = ScaleToEighteenDigits(magnitude);
    std::int32_t exponent = scaling.exponent;

    // Eighteen digits: to 64 significant bits, then to a whole number.
    const Extended rounded = RoundToExtended(false, scaling.scaled.fixed, -kScaledFractionBits,
                                             scaling.scaled.inexact);
    auto eighteen = static_cast<std::uint64_t>(RoundHalfEven(rounded));
    if (eighteen == kTen18) {
        eighteen = kTen17;
        ++exponent;
    }

    // Fifteen digits: the 16th decides, the 17th and 18th play no part.
    std::uint64_t digits = eighteen / 1000;
    if ((eighteen / 100) % 10 >= 5 && ++digits == kTen15) {
        digits = kTen14;
        ++exponent;
    }
    while (digits % 10 == 0) {
        digits /= 10;
    }

    std::string significant;
    AppendDecimal(significant, digits);
    const auto count = static_cast<std::int32_t>(significant.size());

    std::string text;
    if (value.negative) {
        text.push_back('-');
    }
    if (exponent > kShownDigits || exponent < -3) {
        text.push_back(significant[0]);
        if (count > 1) {
            text.push_back(decimalMark);
            text.append(significant, 1, std::string::npos);
        }
        text.push_back('E');
        const std::int32_t power = exponent - 1;
        if (power < 0) {
            text.push_back('-');
        }
        AppendDecimal(text, static_cast<std::uint64_t>(power < 0 ? -std::int64_t{power} : power));
    } else if (exponent <= 0) {
        text += '0';
        text.push_back(decimalMark);
        text.append(static_cast<std::size_t>(-exponent), '0');
        text += significant;
    } else if (count <= exponent) {
        text += significant;
        text.append(static_cast<std::size_t>(exponent - count), '0');
    } else {
        text.append(significant, 0, static_cast<std::size_t>(exponent));
        text.push_back(decimalMark);
        text.append(significant, static_cast<std::size_t>(exponent), std::string::npos);
    }
    return text;
}

} // namespace ubrr
