#include "verdict.h"

#include <gtest/gtest.h>

namespace ubrr {
namespace {

// A millionth of a percent: far below any step of a real error, so a value
// one step past a limit is past it and nothing else.
const Fraction kStep{false, 1, 1000000};

Fraction Plus(const Fraction& value, const Fraction& step) {
    // value + step, both positive, over the product of the denominators.
    const UInt128 magnitude =
        value.magnitude * step.denominator + step.magnitude * value.denominator;
    return Fraction{false, magnitude, value.denominator * step.denominator};
}

Fraction Minus(const Fraction& value, const Fraction& step) {
    const UInt128 magnitude =
        value.magnitude * step.denominator - step.magnitude * value.denominator;
    return Fraction{false, magnitude, value.denominator * step.denominator};
}

// The same distance from zero on the side of `limit`.
Fraction OnSide(Fraction magnitude, const Fraction& limit) {
    magnitude.negative = limit.negative;
    return magnitude;
}

struct Level {
    const char* name;
    ToleranceBounds VerdictLimits::*bounds;
    Verdict inside;  // on the limit and one step inside
    Verdict outside; // one step outside
};

const Level kLevels[] = {
    {"recommended error", &VerdictLimits::ok, Verdict::Ok, Verdict::Marginal},
    {"half window", &VerdictLimits::marginal, Verdict::Marginal, Verdict::OutOfTolerance},
};

TEST(Judge, EachLimitBelongsToTheLevelWithinIt) {
    for (int bits = kFewestFrameBits; bits <= kMostFrameBits; ++bits) {
        for (SpeedMode mode : {SpeedMode::Normal, SpeedMode::Double}) {
            const VerdictLimits limits = LimitsFor(ToleranceRule{bits, {}}, mode);
            for (const Level& level : kLevels) {
                const ToleranceBounds& bounds = limits.*level.bounds;
                for (const Fraction& limit : {bounds.lowestPercent, bounds.highestPercent}) {
                    SCOPED_TRACE(::testing::Message()
                                 << bits << " bits, "
                                 << (mode == SpeedMode::Normal ? "normal" : "double") << ", "
                                 << level.name << (limit.negative ? ", slow" : ", fast"));
                    const Fraction size{false, limit.magnitude, limit.denominator};
                    EXPECT_EQ(Judge(limits, limit), level.inside);
                    EXPECT_EQ(Judge(limits, OnSide(Minus(size, kStep), limit)), level.inside);
                    EXPECT_EQ(Judge(limits, OnSide(Plus(size, kStep), limit)), level.outside);
                }
            }
        }
    }
}

struct RecommendedExample {
    int frameBits;
    SpeedMode mode;
    std::uint64_t tenthsOfPercent;
};

// The datasheets' table of the recommended maximum receiver error.
const RecommendedExample kRecommended[] = {
    {5, SpeedMode::Normal, 30}, {6, SpeedMode::Normal, 25}, {7, SpeedMode::Normal, 20},
    {8, SpeedMode::Normal, 20}, {9, SpeedMode::Normal, 15}, {10, SpeedMode::Normal, 15},
    {5, SpeedMode::Double, 25}, {6, SpeedMode::Double, 20}, {7, SpeedMode::Double, 15},
    {8, SpeedMode::Double, 15}, {9, SpeedMode::Double, 15}, {10, SpeedMode::Double, 10},
};

TEST(LimitsFor, RecommendedErrorLiesWithinTheHalfWindow) {
    for (const auto& example : kRecommended) {
        SCOPED_TRACE(::testing::Message() << example.frameBits << " bits");
        const VerdictLimits limits = LimitsFor(ToleranceRule{example.frameBits, {}}, example.mode);
        const Fraction recommended{false, example.tenthsOfPercent, 10};
        EXPECT_EQ(Compare(limits.ok.highestPercent, recommended), 0);
        EXPECT_EQ(Compare(limits.ok.lowestPercent, Fraction{true, example.tenthsOfPercent, 10}), 0);
        EXPECT_LT(Compare(limits.marginal.lowestPercent, limits.ok.lowestPercent), 0);
        EXPECT_GT(Compare(limits.marginal.highestPercent, limits.ok.highestPercent), 0);
    }
}

TEST(LimitsFor, OwnLimitLeavesNothingMarginal) {
    const Fraction half{false, 1, 2};
    const VerdictLimits limits = LimitsFor(ToleranceRule{8, half}, SpeedMode::Double);
    EXPECT_EQ(Judge(limits, Fraction{true, 1, 2}), Verdict::Ok);
    EXPECT_EQ(Judge(limits, Plus(half, kStep)), Verdict::OutOfTolerance);
    EXPECT_EQ(Judge(limits, OnSide(Plus(half, kStep), Fraction{true, 1, 1})),
              Verdict::OutOfTolerance);
}

} // namespace
} // namespace ubrr
