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
// 2^|BSCALE| at most half the cycles of the frame, D + 2 bits (start, data
// and parity, stop) of S samples of 2^BSCALE BSEL + 1 cycles.
bool ManualValid(std::uint32_t bsel, int bscale, SpeedMode mode, int frameBits) {
    if (bsel == 0) {
        return bscale == 0;
    }
    if (bscale >= 0) {
        return true;
    }
    const std::uint64_t samples = mode == SpeedMode::Normal ? 16 : 8;
    const int k = -bscale;
    const auto frameLength = static_cast<std::uint64_t>(frameBits + 2);
    return (std::uint64_t{1} << (2 * k + 1)) <= frameLength * samples * (bsel + (1u << k));
}

struct Pair {
    std::uint32_t bsel;
    int bscale;
};

// Every valid pair tried; the closest, then the slower, then the smaller
// |BSCALE|, then the non-negative.
Pair ExhaustiveBest(std::uint32_t clockHz, std::uint32_t baud, SpeedMode mode, int frameBits) {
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
            if (!ManualValid(bsel, bscale, mode, frameBits)) {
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
    for (const int frameBits : {5, 8, 10}) {
        for (const SpeedMode mode : {SpeedMode::Normal, SpeedMode::Double}) {
            for (const std::uint32_t clockHz : clocks) {
                for (const std::uint32_t baud : rates) {
                    SCOPED_TRACE(::testing::Message()
                                 << clockHz << " Hz " << baud << " bit/s "
                                 << (mode == SpeedMode::Normal ? "normal " : "double ") << frameBits
                                 << " bits");
                    const Pair expected = ExhaustiveBest(clockHz, baud, mode, frameBits);
                    const XmegaChoice chosen = ClosestXmegaSetting(clockHz, baud, mode, frameBits);
                    EXPECT_EQ(chosen.setting.bsel, expected.bsel);
                    EXPECT_EQ(chosen.setting.bscale, expected.bscale);
                    EXPECT_EQ(Compare(chosen.rate,
                                      ManualRate(clockHz, expected.bsel, expected.bscale, mode)),
                              0);
                    EXPECT_EQ(Compare(XmegaRate(clockHz, chosen.setting, mode), chosen.rate), 0);
                }
            }
        }
    }
}

TEST(ClosestXmegaSetting, TheFrameAskedForDecidesTheFinestScale) {
    // 1 MHz, 38400, double speed: BSCALE -7 BSEL 289 gives 1e6 * 128 / (8 *
    // 417), -0.080 %; an 8-bit frame (80 samples) allows it, since 32768 <=
    // 80 * 417, a 5-bit one (56 samples) needs BSEL 458, so BSEL 9 BSCALE -2
    // at +0.160 % is the closest there.
    const XmegaSetting eight = ClosestXmegaSetting(1000000, 38400, SpeedMode::Double, 8).setting;
    EXPECT_EQ(eight.bsel, 289u);
    EXPECT_EQ(eight.bscale, -7);
    const XmegaSetting five = ClosestXmegaSetting(1000000, 38400, SpeedMode::Double, 5).setting;
    EXPECT_EQ(five.bsel, 9u);
    EXPECT_EQ(five.bscale, -2);
}

TEST(ClosestXmegaSetting, SameRateTwiceTakesTheSmallerScale) {
    // 32 MHz, 115200: BSCALE -6 BSEL 1047 and BSCALE -7 BSEL 2094 both give
    // 32e6 / (16 * 17.359375); the manual's own rule for BSEL 0 also writes
    // the smaller |BSCALE|.
    const XmegaSetting chosen = ClosestXmegaSetting(32000000, 115200, SpeedMode::Normal, 8).setting;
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
    int frameBits;
    bool valid;
};

constexpr SpeedMode kNormal = SpeedMode::Normal;
constexpr SpeedMode kDouble = SpeedMode::Double;

// The frame rule's edges: 2^(2k+1) <= (D + 2) S (BSEL + 2^k).
const ValidityExample kValidity[] = {
    {"5 bits, -7 normal: 32768 <= 112 * 293", 165, -7, kNormal, 5, true},
    {"5 bits, -7 normal: 32768 > 112 * 292", 164, -7, kNormal, 5, false},
    {"5 bits, -6 normal: 8192 <= 112 * 74", 10, -6, kNormal, 5, true},
    {"5 bits, -6 normal: 8192 > 112 * 73", 9, -6, kNormal, 5, false},
    {"5 bits, -5 normal: any BSEL from 1", 1, -5, kNormal, 5, true},
    {"5 bits, -7 double: 32768 <= 56 * 586", 458, -7, kDouble, 5, true},
    {"5 bits, -7 double: 32768 > 56 * 585", 457, -7, kDouble, 5, false},
    {"5 bits, -6 double: 8192 <= 56 * 147", 83, -6, kDouble, 5, true},
    {"5 bits, -6 double: 8192 > 56 * 146", 82, -6, kDouble, 5, false},
    {"5 bits, -5 double: 2048 <= 56 * 37", 5, -5, kDouble, 5, true},
    {"5 bits, -5 double: 2048 > 56 * 36", 4, -5, kDouble, 5, false},
    {"5 bits, -4 double: any BSEL from 1", 1, -4, kDouble, 5, true},
    {"8 bits, -7 normal: 32768 <= 160 * 205", 77, -7, kNormal, 8, true},
    {"8 bits, -7 normal: 32768 > 160 * 204", 76, -7, kNormal, 8, false},
    {"8 bits, -6 normal: any BSEL from 1", 1, -6, kNormal, 8, true},
    {"8 bits, -7 double: 32768 <= 80 * 410", 282, -7, kDouble, 8, true},
    {"8 bits, -7 double: 32768 > 80 * 409", 281, -7, kDouble, 8, false},
    {"8 bits, -6 double: 8192 <= 80 * 103", 39, -6, kDouble, 8, true},
    {"8 bits, -6 double: 8192 > 80 * 102", 38, -6, kDouble, 8, false},
    {"8 bits, -5 double: any BSEL from 1", 1, -5, kDouble, 8, true},
    {"10 bits, -7 normal: 32768 <= 192 * 171", 43, -7, kNormal, 10, true},
    {"10 bits, -7 normal: 32768 > 192 * 170", 42, -7, kNormal, 10, false},
    {"10 bits, -6 double: 8192 <= 96 * 86", 22, -6, kDouble, 10, true},
    {"10 bits, -6 double: 8192 > 96 * 85", 21, -6, kDouble, 10, false},
    {"BSEL 0 needs BSCALE 0", 0, 1, kNormal, 8, false},
    {"BSCALE 7 with the largest BSEL", 4095, 7, kDouble, 8, true},
};

TEST(IsValidXmegaSetting, FrameRuleAndZeroBsel) {
    for (const auto& example : kValidity) {
        SCOPED_TRACE(example.name);
        const XmegaSetting setting{example.bsel, example.bscale};
        EXPECT_EQ(IsValidXmegaSetting(setting, example.mode, example.frameBits), example.valid);
        EXPECT_EQ(ManualValid(example.bsel, example.bscale, example.mode, example.frameBits),
                  example.valid);
    }
}

// BSEL is 12 bits whatever BSCALE: the step range alone must keep 4096 out.
TEST(IsValidXmegaSetting, BselFitsTwelveBits) {
    for (const SpeedMode mode : {SpeedMode::Normal, SpeedMode::Double}) {
        for (int bscale = -7; bscale <= 7; ++bscale) {
            SCOPED_TRACE(bscale);
            EXPECT_TRUE(IsValidXmegaSetting(XmegaSetting{4095, bscale}, mode, 5));
            EXPECT_FALSE(IsValidXmegaSetting(XmegaSetting{4096, bscale}, mode, 10));
        }
    }
}

} // namespace
} // namespace ubrr
