#include "receiver_tolerance.h"

#include <gtest/gtest.h>

namespace ubrr {
namespace {

struct ToleranceExample {
    int frameBits;
    SpeedMode mode;
    // R_slow and R_fast, reduced by hand.
    std::uint64_t slowNumerator, slowDenominator;
    std::uint64_t fastNumerator, fastDenominator;
};

const ToleranceExample kToleranceExamples[] = {
    {5, SpeedMode::Normal, 96, 103, 16, 15},     {5, SpeedMode::Double, 16, 17, 56, 53},
    {6, SpeedMode::Normal, 16, 17, 128, 121},    {6, SpeedMode::Double, 56, 59, 64, 61},
    {7, SpeedMode::Normal, 128, 135, 144, 137},  {7, SpeedMode::Double, 64, 67, 24, 23},
    {8, SpeedMode::Normal, 144, 151, 160, 153},  {8, SpeedMode::Double, 24, 25, 80, 77},
    {9, SpeedMode::Normal, 160, 167, 176, 169},  {9, SpeedMode::Double, 80, 83, 88, 85},
    {10, SpeedMode::Normal, 176, 183, 192, 185}, {10, SpeedMode::Double, 88, 91, 32, 31},
};

// Half of ratio - 1, in percent.
Fraction HalfMarginPercent(std::uint64_t numerator, std::uint64_t denominator) {
    const bool slow = numerator < denominator;
    return Fraction{slow, UInt128{50} * (slow ? denominator - numerator : numerator - denominator),
                    denominator};
}

TEST(ReceiverTolerance, HalfOfTheReceiversMarginForEveryFrameSize) {
    for (const auto& example : kToleranceExamples) {
        SCOPED_TRACE(::testing::Message()
                     << example.frameBits << " bits, "
                     << (example.mode == SpeedMode::Normal ? "normal" : "double"));
        const ToleranceBounds bounds = ReceiverTolerance(example.frameBits, example.mode);
        EXPECT_EQ(Compare(bounds.lowestPercent,
                          HalfMarginPercent(example.slowNumerator, example.slowDenominator)),
                  0);
        EXPECT_EQ(Compare(bounds.highestPercent,
                          HalfMarginPercent(example.fastNumerator, example.fastDenominator)),
                  0);
    }
}

TEST(WithinTolerance, IncludesBothBounds) {
    // 8 bits, double speed: -2 % ... +150/77 % (+1.948...).
    const ToleranceBounds bounds = ReceiverTolerance(8, SpeedMode::Double);
    EXPECT_TRUE(WithinTolerance(bounds, Fraction{true, 2, 1}));
    EXPECT_FALSE(WithinTolerance(bounds, Fraction{true, 2001, 1000}));
    EXPECT_TRUE(WithinTolerance(bounds, Fraction{false, 150, 77}));
    EXPECT_FALSE(WithinTolerance(bounds, Fraction{false, 151, 77}));
}

} // namespace
} // namespace ubrr
