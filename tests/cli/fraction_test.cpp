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

} // namespace
} // namespace ubrr
