#include "exact_general_float_text.h"

#include "exact_decimal.h"

namespace ubrr::oracle {
namespace {

constexpr std::size_t kStepDigits = 18;
constexpr std::size_t kShownDigits = 15;
constexpr std::uint64_t kTen17 = 100000000000000000ULL;
constexpr std::uint64_t kTen18 = 10 * kTen17;

int BitLength(std::uint64_t value) {
    int length = 0;
    for (; value != 0; value >>= 1) {
        ++length;
    }
    return length;
}

// Multiplies the decimal fraction 0.<fraction> by 2^bits in place and returns
// the whole part that the product carries out.
std::uint32_t MultiplyFraction(std::string& fraction, int bits) {
    std::uint32_t carry = 0;
    for (std::size_t i = fraction.size(); i-- > 0;) {
        const std::uint32_t product = ((fraction[i] - '0') << bits) + carry;
        fraction[i] = static_cast<char>('0' + product % 10);
        carry = product / 10;
    }
    return carry;
}

// -1, 0 or 1 as 0.<fraction> is below, at or above one half.
int CompareWithHalf(const std::string& fraction) {
    if (fraction.empty() || fraction[0] < '5') {
        return -1;
    }
    if (fraction[0] > '5') {
        return 1;
    }
    return fraction.find_first_not_of('0', 1) == std::string::npos ? 0 : 1;
}

// X = m * 10^(18 - E) is <first 18 digits>.<the rest>. It is taken to 64
// significant bits: with an 18-digit whole part of b bits, that keeps 64 - b
// bits of the fraction. Then to a whole number, ties to even.
std::uint64_t EighteenDigits(const std::string& digits) {
    std::string whole = digits.substr(0, kStepDigits);
    whole.resize(kStepDigits, '0');
    std::string fraction = digits.size() > kStepDigits ? digits.substr(kStepDigits) : "";
    const std::uint64_t integer = std::stoull(whole);

    const int fractionBits = 64 - BitLength(integer);
    std::uint64_t units = MultiplyFraction(fraction, fractionBits); // of 2^-fractionBits
    const int toHalf = CompareWithHalf(fraction);
    if (toHalf > 0 || (toHalf == 0 && (units & 1) != 0)) {
        ++units;
    }

    std::uint64_t result = integer + (units >> fractionBits);
    const std::uint64_t rest = units & ((std::uint64_t{1} << fractionBits) - 1);
    const std::uint64_t half = std::uint64_t{1} << (fractionBits - 1);
    if (rest > half || (rest == half && (result & 1) != 0)) {
        ++result;
    }
    return result;
}

// Adds one to the last digit, carrying to the left; true when the carry ran
// out of the first digit.
bool IncrementDigits(std::string& digits) {
    for (std::size_t i = digits.size(); i-- > 0;) {
        if (digits[i] != '9') {
            ++digits[i];
            return false;
        }
        digits[i] = '0';
    }
    digits.insert(digits.begin(), '1');
    return true;
}

std::string Layout(const std::string& digits, std::int32_t exponent, char decimalMark) {
    const auto count = static_cast<std::int32_t>(digits.size());
    if (exponent > 15 || exponent < -3) {
        std::string text(1, digits[0]);
        if (count > 1) {
            text += decimalMark + digits.substr(1);
        }
        return text + "E" + std::to_string(exponent - 1);
    }
    if (exponent <= 0) {
        return "0" + std::string(1, decimalMark) + std::string(-exponent, '0') + digits;
    }
    if (count <= exponent) {
        return digits + std::string(exponent - count, '0');
    }
    return digits.substr(0, exponent) + decimalMark + digits.substr(exponent);
}

} // namespace

std::string ExactGeneralFloatText(bool negative, std::uint64_t significand, std::int32_t exponent,
                                  char decimalMark) {
    if (significand == 0) {
        return "0";
    }
    const DecimalExpansion expansion = ExpandBinary(significand, exponent);
    std::int32_t decimalExponent = expansion.exponent;

    std::uint64_t eighteen = EighteenDigits(expansion.digits);
    if (eighteen == kTen18) {
        eighteen = kTen17;
        ++decimalExponent;
    }

    const std::string stepDigits = std::to_string(eighteen);
    std::string digits = stepDigits.substr(0, kShownDigits);
    if (stepDigits[kShownDigits] >= '5' && IncrementDigits(digits)) {
        digits = "1";
        ++decimalExponent;
    }
    digits.erase(digits.find_last_not_of('0') + 1);

    return (negative ? "-" : "") + Layout(digits, decimalExponent, decimalMark);
}

} // namespace ubrr::oracle
