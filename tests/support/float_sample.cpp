#include "float_sample.h"

namespace ubrr::oracle {
namespace {

constexpr std::int32_t kLowestExponent = -16445; // smallest x87 subnormal: 2^-16445
constexpr std::int32_t kHighestExponent = 16320; // largest x87 value below 2^16384

std::int64_t PowerOfTen(std::int32_t power) {
    std::int64_t value = 1;
    while (power-- > 0) {
        value *= 10;
    }
    return value;
}

} // namespace

Extended FloatSampler::next() {
    const bool negative = (random_() & 1) != 0;
    const std::uint64_t topBit = std::uint64_t{1} << 63;
    Extended value;
    switch (count_++ % 4) {
    case 0:
        value = Extended::finite(negative, random_() | topBit,
                                 between(kLowestExponent, kHighestExponent));
        break;
    case 1:
        value = Extended::finite(negative, random_() | topBit, between(-200, -10));
        break;
    case 2: {
        const auto numerator = static_cast<std::int64_t>(1 + below(999999));
        value =
            Divide(Extended::fromInt64(numerator), Extended::fromInt64(PowerOfTen(between(0, 18))));
        break;
    }
    default: {
        const auto fifteenDigits =
            static_cast<std::int64_t>(100000000000000 + below(900000000000000));
        value = Divide(Extended::fromInt64(2 * fifteenDigits + 1),
                       Extended::fromInt64(2 * PowerOfTen(between(0, 18))));
        const std::uint64_t nudged = value.significand + below(5) - 2;
        if ((nudged & topBit) != 0) { // not wrapped past either end
            value.significand = nudged;
        }
        break;
    }
    }
    value.negative = negative;
    return value;
}

} // namespace ubrr::oracle
