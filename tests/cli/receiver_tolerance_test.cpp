#include "receiver_tolerance.h"

#include <gtest/gtest.h>

namespace ubrr {
namespace {

struct ToleranceExample {
    int frameBits;
    SpeedMode mode;
    Fraction lowestPercent;
    Fraction highestPercent;
};

// Worked out by hand from the datasheet's receiver formulas, D frame bits,
// S samples a bit, first and middle sample S_F and S_M (8 and 9 at normal
// speed, 4 and 5 at double):
//   R_slow = (D + 1) S / (S - 1 + D S + S_F),  R_fast = (D + 2) S / ((D + 1) S + S_M),
// each bound half of R - 1, in percent: 50 (R - 1). 8 bits, normal speed:
// R_slow = 144/151, so -350/151 %; R_fast = 160/153, so +350/153 %.
constexpr bool kMinus = true;
constexpr bool kPlus = false;
const ToleranceExample kToleranceExamples[] = {
    // R_slow 96/103, R_fast 16/15
    {5, SpeedMode::Normal, {kMinus, 350, 103}, {kPlus, 10, 3}},
    // 16/17, 56/53
    {5, SpeedMode::Double, {kMinus, 50, 17}, {kPlus, 150, 53}},
    // 16/17, 128/121
    {6, SpeedMode::Normal, {kMinus, 50, 17}, {kPlus, 350, 121}},
    // 56/59, 64/61
    {6, SpeedMode::Double, {kMinus, 150, 59}, {kPlus, 150, 61}},
    // 128/135, 144/137
    {7, SpeedMode::Normal, {kMinus, 70, 27}, {kPlus, 350, 137}},
    // 64/67, 24/23
    {7, SpeedMode::Double, {kMinus, 150, 67}, {kPlus, 50, 23}},
    // 144/151, 160/153
    {8, SpeedMode::Normal, {kMinus, 350, 151}, {kPlus, 350, 153}},
    // 24/25, 80/77
    {8, SpeedMode::Double, {kMinus, 2, 1}, {kPlus, 150, 77}},
    // 160/167, 176/169
    {9, SpeedMode::Normal, {kMinus, 350, 167}, {kPlus, 350, 169}},
    // 80/83, 88/85
    {9, SpeedMode::Double, {kMinus, 150, 83}, {kPlus, 30, 17}},
    // 176/183, 192/185
    {10, SpeedMode::Normal, {kMinus, 350, 183}, {kPlus, 70, 37}},
    // 88/91, 32/31
    {10, SpeedMode::Double, {kMinus, 150, 91}, {kPlus, 50, 31}},
};

TEST(ReceiverTolerance, HalfOfTheReceiversMarginForEveryFrameSize) {
    for (const auto& example : kToleranceExamples) {
        SCOPED_TRACE(::testing::Message()
                     << example.frameBits << " bits, "
                     << (example.mode == SpeedMode::Normal ? "normal" : "double"));
        const ToleranceBounds bounds = ReceiverTolerance(example.frameBits, example.mode);
        EXPECT_EQ(Compare(bounds.lowestPercent, example.lowestPercent), 0);
        EXPECT_EQ(Compare(bounds.highestPercent, example.highestPercent), 0);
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
