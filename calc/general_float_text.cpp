#include "general_float_text.h"

#include "decimal_scaling.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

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
struct EighteenDigitScaling {
    std::int32_t exponent;
    ScaledValue scaled;
};

EighteenDigitScaling ScaleToEighteenDigits(const Extended& magnitude) {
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

// "00" to "99": two digits a division halves the chain of dependent divisions.
struct DigitPairs {
    char text[200];
};
constexpr DigitPairs kDigitPairs = [] {
    DigitPairs pairs{};
    for (int i = 0; i < 100; ++i) {
        pairs.text[2 * i] = static_cast<char>('0' + i / 10);
        pairs.text[2 * i + 1] = static_cast<char>('0' + i % 10);
    }
    return pairs;
}();

// Writes the decimal digits of `value` at `out`; returns the end.
char* WriteDecimal(char* out, std::uint64_t value) {
    int length = 1;
    for (std::uint64_t limit = 10; length < 20 && value >= limit; limit *= 10) {
        ++length;
    }
    char* const end = out + length;
    char* next = end;
    for (; value >= 100; value /= 100) {
        next -= 2;
        std::memcpy(next, &kDigitPairs.text[2 * (value % 100)], 2);
    }
    if (value >= 10) {
        std::memcpy(next - 2, &kDigitPairs.text[2 * value], 2);
    } else {
        next[-1] = static_cast<char>('0' + value);
    }
    return end;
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
    const EighteenDigitScaling scaling = ScaleToEighteenDigits(magnitude);
    std::int32_t exponent = scaling.exponent;

    // Eighteen digits: to 64 significant bits, then to a whole number.
    const Extended rounded =
        RoundToExtended(false, scaling.scaled.fixed, -kScaledFractionBits, scaling.scaled.inexact);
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

    // Built on the stack and copied once: a text of up to 15 characters then
    // needs no allocation at all, a longer one exactly one.
    char significant[kShownDigits];
    const auto count = static_cast<std::int32_t>(WriteDecimal(significant, digits) - significant);
    char* const significantEnd = significant + count;

    char text[32]; // the longest, scientific: "-d,ddddddddddddddE-2147483648"
    char* out = text;
    if (value.negative) {
        *out++ = '-';
    }
    if (exponent > kShownDigits || exponent < -3) {
        *out++ = significant[0];
        if (count > 1) {
            *out++ = decimalMark;
            out = std::copy(significant + 1, significantEnd, out);
        }
        *out++ = 'E';
        const std::int32_t power = exponent - 1;
        if (power < 0) {
            *out++ = '-';
        }
        out =
            WriteDecimal(out, static_cast<std::uint64_t>(power < 0 ? -std::int64_t{power} : power));
    } else if (exponent <= 0) {
        *out++ = '0';
        *out++ = decimalMark;
        out = std::fill_n(out, -exponent, '0');
        out = std::copy(significant, significantEnd, out);
    } else if (count <= exponent) {
        out = std::copy(significant, significantEnd, out);
        out = std::fill_n(out, exponent - count, '0');
    } else {
        out = std::copy(significant, significant + exponent, out);
        *out++ = decimalMark;
        out = std::copy(significant + exponent, significantEnd, out);
    }
    return std::string(text, out);
}

} // namespace ubrr
