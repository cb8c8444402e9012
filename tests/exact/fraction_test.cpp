#include "fraction.h"

#include <gtest/gtest.h>

namespace ubrr {
namespace {

struct FixedPointExample {
    const char* name;
    Fraction value;
    bool plusSign;
    const char* text;
};

const FixedPointExample kFixedPointExamples[] = {
    {"repeating decimal rounds down", {false, 125000, 13}, false, "9615,385"},
    {"exact half rounds away from zero", {false, 1, 2000}, false, "0,001"},
    {"negative half rounds away from zero", {true, 1, 2000}, false, "-0,001"},
    {"carry into the whole part", {false, 19999, 20000}, false, "1,000"},
    {"plus sign on request", {false, 1, 8}, true, "+0,125"},
    {"no sign on a value that rounds to zero", {true, 1, 3000}, true, "0,000"},
    {"zero", {false, 0, 7}, true, "0,000"},
    {"whole number keeps its decimals", {false, 1000000, 1}, false, "1000000,000"},
};

TEST(FixedPointText, RoundsTheExactValue) {
    for (const auto& example : kFixedPointExamples) {
        SCOPED_TRACE(example.name);
        EXPECT_EQ(FixedPointText(example.value, 3, ',', example.plusSign), example.text);
    }
}

TEST(Compare, OrdersSignedFractions) {
    const Fraction minusHalf{true, 1, 2};
    const Fraction minusZero{true, 0, 1};
    const Fraction zero{false, 0, 5};
    const Fraction twoQuarters{false, 2, 4};
    const Fraction half{false, 1, 2};
    EXPECT_LT(Compare(minusHalf, zero), 0);
    EXPECT_EQ(Compare(minusZero, zero), 0);
    EXPECT_EQ(Compare(half, twoQuarters), 0);
    EXPECT_GT(Compare(half, minusHalf), 0);
    EXPECT_EQ(CompareMagnitudes(minusHalf, half), 0);
}

struct ShareExample {
    const char* name;
    Fraction a, aScale, b, bScale;
    int order;
};

// The largest error the register arithmetic makes: 100 * 2^48 over 2^48, and
// a six-decimal limit, so the cross products need more than 128 bits.
constexpr UInt128 kHugeError = UInt128{100} << 48;
constexpr std::uint64_t kHugeDenominator = std::uint64_t{1} << 48;

const ShareExample kShareExamples[] = {
    {"same error, wider limit weighs less",
     {false, 1, 1},
     {false, 2, 1},
     {true, 1, 1},
     {true, 3, 2},
     -1},
    {"equal shares, signs ignored",
     {false, 80, 51},
     {false, 2, 1},
     {true, 20, 17},
     {true, 3, 2},
     0},
    {"larger share", {false, 3, 1}, {false, 2, 1}, {false, 1, 1}, {false, 1, 1}, 1},
    {"beyond 128 bits: equal",
     {false, kHugeError, 3},
     {false, 99999999, 1000000},
     {false, kHugeError, 3},
     {false, 99999999, 1000000},
     0},
    {"beyond 128 bits: one unit apart",
     {false, kHugeError, kHugeDenominator - 1},
     {false, 99999999, 1000000},
     {false, kHugeError, kHugeDenominator},
     {false, 99999999, 1000000},
     1},
};

TEST(CompareShares, ComparesExactlyAtAnySize) {
    for (const auto& example : kShareExamples) {
        SCOPED_TRACE(example.name);
        EXPECT_EQ(CompareShares(example.a, example.aScale, example.b, example.bScale),
                  example.order);
        EXPECT_EQ(CompareShares(example.b, example.bScale, example.a, example.aScale),
                  -example.order);
    }
}

} // namespace
} // namespace ubrr
