#include "exact_decimal.h"

#include <cassert>
#include <cstdio>
#include <vector>

namespace ubrr::oracle {
namespace {

// A natural number in base 10^9, least significant limb first. Working in a
// power of ten makes the decimal digits fall out without any division.
using DecimalLimbs = std::vector<std::uint32_t>;
constexpr std::uint32_t kLimbBase = 1000000000;

template <typename Wide, typename Factor> void MultiplyBy(DecimalLimbs& value, Factor factor) {
    Wide carry = 0;
    for (auto& limb : value) {
        const Wide product = Wide{limb} * factor + carry;
        limb = static_cast<std::uint32_t>(product % kLimbBase);
        carry = product / kLimbBase;
    }
    while (carry != 0) {
        value.push_back(static_cast<std::uint32_t>(carry % kLimbBase));
        carry /= kLimbBase;
    }
}

// 32-bit factors stay in 64-bit arithmetic, which is much faster.
void MultiplyBy(DecimalLimbs& value, std::uint32_t factor) {
    MultiplyBy<std::uint64_t>(value, factor);
}

void MultiplyBy(DecimalLimbs& value, std::uint64_t factor) {
    __extension__ typedef unsigned __int128 UInt128;
    MultiplyBy<UInt128>(value, factor);
}

// base^count by repeated multiplication with the largest power of `base`
// below 2^32.
void MultiplyByPower(DecimalLimbs& value, std::uint32_t base, std::uint32_t count) {
    std::uint32_t chunk = 1;
    std::uint32_t chunkCount = 0;
    while (std::uint64_t{chunk} * base < (std::uint64_t{1} << 32)) {
        chunk *= base;
        ++chunkCount;
    }
    for (; count >= chunkCount; count -= chunkCount) {
        MultiplyBy(value, chunk);
    }
    for (; count > 0; --count) {
        MultiplyBy(value, base);
    }
}

// base^count, from a cache of base^(kStride * i) so that values across the
// whole extended range cost little more than one multiplication each.
DecimalLimbs Power(std::uint32_t base, std::uint32_t count) {
    constexpr std::uint32_t kStride = 256;
    static std::vector<DecimalLimbs> powersOfTwo{DecimalLimbs{1}};
    static std::vector<DecimalLimbs> powersOfFive{DecimalLimbs{1}};
    auto& cache = base == 2 ? powersOfTwo : powersOfFive;
    assert(base == 2 || base == 5);
    while (cache.size() <= count / kStride) {
        DecimalLimbs next = cache.back();
        MultiplyByPower(next, base, kStride);
        cache.push_back(std::move(next));
    }
    DecimalLimbs result = cache[count / kStride];
    MultiplyByPower(result, base, count % kStride);
    return result;
}

std::string DigitsOf(const DecimalLimbs& value) {
    std::string digits = std::to_string(value.back());
    for (std::size_t i = value.size() - 1; i-- > 0;) {
        char limb[16];
        std::snprintf(limb, sizeof limb, "%09u", static_cast<unsigned>(value[i]));
        digits += limb;
    }
    return digits;
}

} // namespace

DecimalExpansion ExpandBinary(std::uint64_t significand, std::int32_t exponent) {
    assert(significand != 0);
    // s * 2^e is the integer s * 2^e for e >= 0, and s * 5^-e / 10^-e below.
    const bool scaledDown = exponent < 0;
    DecimalLimbs value = scaledDown ? Power(5, static_cast<std::uint32_t>(-exponent))
                                    : Power(2, static_cast<std::uint32_t>(exponent));
    MultiplyBy(value, significand);
    std::string digits = DigitsOf(value);
    const auto length = static_cast<std::int32_t>(digits.size());
    digits.erase(digits.find_last_not_of('0') + 1);
    return {std::move(digits), scaledDown ? length + exponent : length};
}

} // namespace ubrr::oracle
