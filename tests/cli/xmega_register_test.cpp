#include "xmega_register.h"

#include <gtest/gtest.h>

namespace ubrr {
namespace {

// The rate straight from the manual's two formulas, as p / q.
Fraction ManualRate(std::uint32_t clockHz, std::uint32_t bsel, int bscale, SpeedMode mode) {
    const std::uint64_t samples = mode == SpeedMode::Normal ? 16 : 8;
    if (bscale >= 0) {
        return Fraction{false, clockHz, (samples << bscale) * (bsel + 1)};
    }
    // f / (S (BSEL / 2^k + 1)) = 2^k f / (S (BSEL + 2^k))
    const int k = -bscale;
    return Fraction{false, UInt128{clockHz} << k, samples * (bsel + (1u << k))};
}

// The manual's rules, written out on their own: BSEL 0 only with BSCALE 0;
// 2^|BSCALE| at most half the cycles of a 7-bit frame, 7 S (2^BSCALE BSEL + 1).
bool ManualValid(std::uint32_t bsel, int bscale, SpeedMode mode) {
    if (bsel == 0) {
        return bscale == 0;
    }
    if (bscale >= 0) {
        return true;
    }
    const std::uint64_t samples = mode == SpeedMode::Normal ? 16 : 8;
    const int k = -bscale;
    return (std::uint64_t{1} << (2 * k + 1)) <= 7 * samples * (bsel + (1u << k));
}

struct Pair {
    std::uint32_t bsel;
    int bscale;
};

// Every valid pair tried; the closest, then the slower, then the smaller
// |BSCALE|, then the non-negative.
Pair ExhaustiveBest(std::uint32_t clockHz, std::uint32_t baud, SpeedMode mode) {
    Pair best{0, 0};
    Fraction bestRate = ManualRate(clockHz, 0, 0, mode);
    auto distance = [&](const Fraction& rate) {
        Fraction d = rate;
        const UInt128 wantedScaled = UInt128{baud} * rate.denominator;
        d.negative = false;
        d.magnitude = wantedScaled > rate.magnitude ? wantedScaled - rate.magnitude
                                                    : rate.magnitude - wantedScaled;
        return d;
    };
    for (int bscale = -7; bscale <= 7; ++bscale) {
        for (std::uint32_t bsel = 0; bsel <= 4095; ++bsel) {
            if (!ManualValid(bsel, bscale, mode)) {
                continue;
            }
            const Fraction rate = ManualRate(clockHz, bsel, bscale, mode);
            const int closer = Compare(distance(rate), distance(bestRate));
            const int slower = Compare(rate, bestRate);
            const int absHere = bscale < 0 ? -bscale : bscale;
            const int absBest = best.bscale < 0 ? -best.bscale : best.bscale;
            const bool preferred =
                absHere < absBest || (absHere == absBest && bscale > best.bscale);
            if (closer < 0 || (closer == 0 && slower < 0) ||
                (closer == 0 && slower == 0 && preferred)) {
                best = Pair{bsel, bscale};
                bestRate = rate;
            }
        }
    }
    return best;
}

TEST(ClosestXmegaSetting, AgreesWithEveryPairTried) {
    const std::uint32_t clocks[] = {1000000, 2000000, 3686400, 8000000, 11059200, 32000000};
    const std::uint32_t rates[] = {300, 9600, 31250, 115200, 921600};
    for (const SpeedMode mode : {SpeedMode::Normal, SpeedMode::Double}) {
        for (const std::uint32_t clockHz : clocks) {
            for (const std::uint32_t baud : rates) {
                SCOPED_TRACE(::testing::Message()
                             << clockHz << " Hz " << baud << " bit/s "
                             << (mode == SpeedMode::Normal ? "normal" : "double"));
                const Pair expected = ExhaustiveBest(clockHz, baud, mode);
                const XmegaChoice chosen = ClosestXmegaSetting(clockHz, baud, mode);
                EXPECT_EQ(chosen.setting.bsel, expected.bsel);
                EXPECT_EQ(chosen.setting.bscale, expected.bscale);
                EXPECT_EQ(
                    Compare(chosen.rate, ManualRate(clockHz, expected.bsel, expected.bscale, mode)),
                    0);
            }
        }
    }
}

TEST(ClosestXmegaSetting, SameRateTwiceTakesTheSmallerScale) {
    // 32 MHz, 115200: BSCALE -6 BSEL 1047 and BSCALE -7 BSEL 2094 both give
    // 32e6 / (16 * 17.359375); the manual's own rule for BSEL 0 also writes
    // the smaller |BSCALE|.
    const XmegaSetting chosen = ClosestXmegaSetting(32000000, 115200, SpeedMode::Normal).setting;
    EXPECT_EQ(chosen.bsel, 1047u);
    EXPECT_EQ(chosen.bscale, -6);
    EXPECT_EQ(Compare(ManualRate(32000000, 1047, -6, SpeedMode::Normal),
                      ManualRate(32000000, 2094, -7, SpeedMode::Normal)),
              0);
}

struct ValidityExample {
    const char* name;
    std::uint32_t bsel;
    int bscale;
    SpeedMode mode;
    bool valid;
};

// The frame rule's edges: 2^(2k+1) <= 7 S (BSEL + 2^k).
const ValidityExample kValidity[] = {
    {"-7 normal: 32768 <= 112 * 293", 165, -7, SpeedMode::Normal, true},
    {"-7 normal: 32768 > 112 * 292", 164, -7, SpeedMode::Normal, false},
    {"-6 normal: 8192 <= 112 * 74", 10, -6, SpeedMode::Normal, true},
    {"-6 normal: 8192 > 112 * 73", 9, -6, SpeedMode::Normal, false},
    {"-5 normal: any BSEL from 1", 1, -5, SpeedMode::Normal, true},
    {"-7 double: 32768 <= 56 * 586", 458, -7, SpeedMode::Double, true},
    {"-7 double: 32768 > 56 * 585", 457, -7, SpeedMode::Double, false},
    {"-6 double: 8192 <= 56 * 147", 83, -6, SpeedMode::Double, true},
    {"-6 double: 8192 > 56 * 146", 82, -6, SpeedMode::Double, false},
    {"-5 double: 2048 <= 56 * 37", 5, -5, SpeedMode::Double, true},
    {"-5 double: 2048 > 56 * 36", 4, -5, SpeedMode::Double, false},
    {"-4 double: any BSEL from 1", 1, -4, SpeedMode::Double, true},
    {"BSEL 0 needs BSCALE 0", 0, 1, SpeedMode::Normal, false},
    {"BSCALE 7 with the largest BSEL", 4095, 7, SpeedMode::Double, true},
};

TEST(IsValidXmegaSetting, FrameRuleAndZeroBsel) {
    for (const auto& example : kValidity) {
        SCOPED_TRACE(example.name);
        EXPECT_EQ(IsValidXmegaSetting(XmegaSetting{example.bsel, example.bscale}, example.mode),
                  example.valid);
        EXPECT_EQ(ManualValid(example.bsel, example.bscale, example.mode), example.valid);
    }
}

// BSEL is 12 bits whatever BSCALE: the step range alone must keep 4096 out.
TEST(IsValidXmegaSetting, BselFitsTwelveBits) {
    for (const SpeedMode mode : {SpeedMode::Normal, SpeedMode::Double}) {
        for (int bscale = -7; bscale <= 7; ++bscale) {
            SCOPED_TRACE(bscale);
            EXPECT_TRUE(IsValidXmegaSetting(XmegaSetting{4095, bscale}, mode));
            EXPECT_FALSE(IsValidXmegaSetting(XmegaSetting{4096, bscale}, mode));
        }
    }
}

} // namespace
} // namespace ubrr
