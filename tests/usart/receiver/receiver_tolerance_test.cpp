#include "avr_receiver.h"
#include "receiver_tolerance.h"

#include <gtest/gtest.h>

namespace ubrr {
namespace {

struct ToleranceExample {
    int frameBits;
    SpeedMode mode;
    std::uint64_t thousandthsOfPercent;
};

// Worked out by hand from the datasheet's receiver window [R_slow, R_fast],
// D frame bits, S samples a bit, first and middle sample S_F and S_M (8 and 9
// at normal speed, 4 and 5 at double):
//   R_slow = (D + 1) S / (S - 1 + D S + S_F),  R_fast = (D + 2) S / ((D + 1) S + S_M),
// each edge R = n / d allowing two ends at -e and +e up to
// e = |n - d| / (n + d); the smaller e, in percent, rounded down to a
// thousandth (in the comments cut to four places). 8 bits, normal speed:
// R_slow = 144/151 gives 7/295, R_fast = 160/153 gives 7/313 (2.2364 %).
const ToleranceExample kToleranceExamples[] = {
    // R_slow 96/103 -> 7/199 (3.5175 %), R_fast 16/15 -> 1/31 (3.2258 %)
    {5, SpeedMode::Normal, 3225},
    // 16/17 -> 1/33 (3.0303 %), 56/53 -> 3/109 (2.7522 %)
    {5, SpeedMode::Double, 2752},
    // 16/17 -> 1/33 (3.0303 %), 128/121 -> 7/249 (2.8112 %)
    {6, SpeedMode::Normal, 2811},
    // 56/59 -> 3/115 (2.6086 %), 64/61 -> 3/125 (2.4 % exactly)
    {6, SpeedMode::Double, 2400},
    // 128/135 -> 7/263 (2.6615 %), 144/137 -> 7/281 (2.4911 %)
    {7, SpeedMode::Normal, 2491},
    // 64/67 -> 3/131 (2.2900 %), 24/23 -> 1/47 (2.1276 %)
    {7, SpeedMode::Double, 2127},
    // 144/151 -> 7/295 (2.3728 %), 160/153 -> 7/313 (2.2364 %)
    {8, SpeedMode::Normal, 2236},
    // 24/25 -> 1/49 (2.0408 %), 80/77 -> 3/157 (1.9108 %)
    {8, SpeedMode::Double, 1910},
    // 160/167 -> 7/327 (2.1406 %), 176/169 -> 7/345 (2.0289 %)
    {9, SpeedMode::Normal, 2028},
    // 80/83 -> 3/163 (1.8404 %), 88/85 -> 3/173 (1.7341 %)
    {9, SpeedMode::Double, 1734},
    // 176/183 -> 7/359 (1.9498 %), 192/185 -> 7/377 (1.8567 %)
    {10, SpeedMode::Normal, 1856},
    // 88/91 -> 3/179 (1.6759 %), 32/31 -> 1/63 (1.5873 %)
    {10, SpeedMode::Double, 1587},
};

TEST(EachEndTolerance, SymmetricBandOfTheReceiversWindowForEveryFrameSize) {
    for (const auto& example : kToleranceExamples) {
        SCOPED_TRACE(::testing::Message()
                     << example.frameBits << " bits, "
                     << (example.mode == SpeedMode::Normal ? "normal" : "double"));
        const ToleranceBounds bounds =
            EachEndTolerance(AvrReceiverWindow(example.frameBits, example.mode));
        EXPECT_EQ(Compare(bounds.lowestPercent, Fraction{true, example.thousandthsOfPercent, 1000}),
                  0);
        EXPECT_EQ(
            Compare(bounds.highestPercent, Fraction{false, example.thousandthsOfPercent, 1000}), 0);
    }
}

TEST(WithinTolerance, IncludesBothBounds) {
    // 8 bits, double speed: -1.910 % ... +1.910 %.
    const ToleranceBounds bounds = EachEndTolerance(AvrReceiverWindow(8, SpeedMode::Double));
    EXPECT_TRUE(WithinTolerance(bounds, Fraction{true, 191, 100}));
    EXPECT_FALSE(WithinTolerance(bounds, Fraction{true, 19101, 10000}));
    EXPECT_TRUE(WithinTolerance(bounds, Fraction{false, 191, 100}));
    EXPECT_FALSE(WithinTolerance(bounds, Fraction{false, 19101, 10000}));
}

} // namespace
} // namespace ubrr
