// The 15-digit general format: literal cases worked out with exact rational
// arithmetic (python3 fractions), then the exact oracle on a fixed sample.
#include "exact_general_float_text.h"
#include "float_sample.h"
#include "general_float_text.h"

#include <algorithm>
#include <cstdint>
#include <gtest/gtest.h>
#include <string>

namespace ubrr {
namespace {

struct TextCase {
    const char* name;
    bool negative;
    std::uint64_t significand;
    std::int32_t exponent;
    const char* text; // with ',' as the mark
};

const TextCase kTextCases[] = {
    // Layout.
    {"one", false, 0x8000000000000000, -63, "1"},
    {"a short fraction", false, 0xF600000000000000, -58, "61,5"},
    {"0.0001 in fixed notation", false, 0xD1B71758E219652C, -77, "0,0001"},
    {"0.00012 with three zeros after the mark", false, 0xFBA8826AA8EB4635, -77, "0,00012"},
    {"0.00001 in scientific notation", false, 0xA7C5AC471B478423, -80, "1E-5"},
    {"0.000099999 in scientific notation", false, 0xD1B68DE882D82E77, -77, "9,9999E-5"},
    {"10^15 - 1, the largest whole number in fixed notation", false, 0xE35FA9319FFFC000, -14,
     "999999999999999"},
    {"10^15 in scientific notation", false, 0xE35FA931A0000000, -14, "1E15"},
    {"10^15 + 1 loses its last digit", false, 0xE35FA931A0004000, -14, "1E15"},
    {"1.5 * 10^20", false, 0x821AB0D441498000, 4, "1,5E20"},
    {"18 digits", false, 0xDB4DA5D31879A700, -7, "1,23456789012346E17"},
    {"negative fraction", true, 0xCF55555555555555, -56, "-207,333333333333"},
    {"negative in scientific notation", true, 0xA7C5AC471B478423, -80, "-1E-5"},
    {"largest x87 magnitude", false, 0xFFFFFFFFFFFFFFFF, 16320, "1,18973149535723E4932"},
    {"smallest normal x87 magnitude", false, 0x8000000000000000, -16445, "3,36210314311209E-4932"},
    {"smallest subnormal x87 magnitude", false, 0x1, -16445, "3,64519953188247E-4951"},
    // Near a half at the 16th digit: the 18-digit step decides.
    {"digits 4997 in places 16 to 19 round up", false, 0x9E06521462CF9AFD, -63, "1,23456789012346"},
    {"digits 4994 in places 16 to 19 stay", false, 0x9E06521462CF9AE1, -63, "1,23456789012345"},
    {"digits 4994991 become a tie at 64 bits and round up", false, 0xAE049ABC0682A2CF, -63,
     "1,35951551609926"},
    {"exact half at the 16th digit goes up", false, 0xE0910C1BBEF30000, -17, "123456789012346"},
    {"negative exact half goes away from zero", true, 0xE0910C1BBEF30000, -17, "-123456789012346"},
    {"half at the 16th digit in the fraction", false, 0xB3A73CE2FF240000, -20, "12345678901234,3"},
    {"below half by less than half a unit of the 18th digit", false, 0xE0910C1BBEF2FFFF, -17,
     "123456789012346"},
    {"below half by more than half a unit of the 18th digit", false, 0xE0910C1BBEF2FF80, -17,
     "123456789012345"},
    {"18-digit tie goes to the even 500", false, 0xDB4DA5D318794DC0, -7, "1,23456789012346E17"},
    // Carries.
    {"carry 9.999999999999995 to 10", false, 0x9FFFFFFFFFFFE97B, -60, "10"},
    {"fifteen nines stay", false, 0x9FFFFFFFFFFFD2F7, -60, "9,99999999999999"},
    {"carry 999999999999999.5 into scientific notation", false, 0xE35FA9319FFFE000, -14, "1E15"},
    {"carry 99999999999999.95 to fifteen digits", false, 0xB5E620F47FFFE666, -17,
     "100000000000000"},
    {"carry 0.0000999999999999999995 into fixed notation", false, 0xD1B71758E21964E0, -77,
     "0,0001"},
};

std::string WithMark(std::string text, char mark) {
    std::replace(text.begin(), text.end(), ',', mark);
    return text;
}

TEST(GeneralFloatText, CaseTable) {
    for (const auto& c : kTextCases) {
        const Extended value = Extended::finite(c.negative, c.significand, c.exponent);
        for (const char mark : {',', '.'}) {
            EXPECT_EQ(GeneralFloatText(value, mark), WithMark(c.text, mark)) << c.name;
            EXPECT_EQ(oracle::ExactGeneralFloatText(c.negative, c.significand, c.exponent, mark),
                      WithMark(c.text, mark))
                << "oracle: " << c.name;
        }
    }
}

TEST(GeneralFloatText, SpecialValues) {
    EXPECT_EQ(GeneralFloatText(Extended::finite(false, 0, 0), ','), "0");
    EXPECT_EQ(GeneralFloatText(Extended::finite(true, 0, 0), ','), "0");
    EXPECT_EQ(GeneralFloatText(Extended::infinity(false), ','), "INF");
    EXPECT_EQ(GeneralFloatText(Extended::infinity(true), ','), "-INF");
    EXPECT_EQ(GeneralFloatText(Extended::nan(), ','), "NAN");
}

// 10^k written out: fixed from 10^-4 to 10^14, scientific outside.
std::string PowerOfTenText(int k) {
    if (k >= 15 || k < -4) {
        return "1E" + std::to_string(k);
    }
    if (k >= 0) {
        return "1" + std::string(k, '0');
    }
    return "0," + std::string(-k - 1, '0') + "1";
}

// 10^k = 5^k * 2^k, and 5^k fits 64 bits up to k = 27.
Extended PowerOfTen(int k) {
    std::uint64_t five = 1;
    for (int i = 0; i < (k < 0 ? -k : k); ++i) {
        five *= 5;
    }
    const Extended power = Extended::finite(false, five, k < 0 ? -k : k);
    return k < 0 ? Divide(Extended::fromInt64(1), power) : power;
}

// The neighbours one unit in the last place away print the same.
TEST(GeneralFloatText, PowersOfTenAndTheirNeighbours) {
    for (int k = -27; k <= 27; ++k) {
        const Extended power = PowerOfTen(k);
        Extended above = power;
        ++above.significand;
        Extended below = power;
        if (below.significand == std::uint64_t{1} << 63) {
            below.significand = ~std::uint64_t{0};
            --below.exponent;
        } else {
            --below.significand;
        }
        for (const Extended& value : {below, power, above}) {
            EXPECT_EQ(GeneralFloatText(value, ','), PowerOfTenText(k)) << "10^" << k;
        }
    }
}

void ExpectSampleMatchesOracle(std::uint64_t seed, int count) {
    oracle::FloatSampler sampler(seed);
    for (int i = 0; i < count; ++i) {
        const Extended value = sampler.next();
        const char mark = i % 2 == 0 ? ',' : '.';
        ASSERT_EQ(
            GeneralFloatText(value, mark),
            oracle::ExactGeneralFloatText(value.negative, value.significand, value.exponent, mark))
            << "sample " << i << " of seed " << seed << ": " << (value.negative ? "-" : "+") << "0x"
            << std::hex << value.significand << std::dec << " * 2^" << value.exponent;
    }
}

TEST(GeneralFloatText, MatchesExactOracleOnSample) {
    ExpectSampleMatchesOracle(20261215, 20000);
}

// The long run, minutes: its own CTest entry that runs only on request,
// ctest -C Sweep -L sweep.
TEST(GeneralFloatTextSweep, MatchesExactOracle) {
    ExpectSampleMatchesOracle(1, 4000000);
}

} // namespace
} // namespace ubrr
