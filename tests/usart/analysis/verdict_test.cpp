#include "avr_families.h"
#include "avr_receiver.h"
#include "link_check.h"
#include "verdict.h"

#include <gtest/gtest.h>
#include <random>
#include <string>

namespace ubrr {
namespace {

const char* ModeWord(SpeedMode mode) {
    return mode == SpeedMode::Normal ? "normal" : "double";
}

// The limits of the AVR receiver in a mode, as the families give them.
VerdictLimits AvrLimitsFor(const ToleranceRule& rule, SpeedMode mode) {
    return *LimitsFor(rule,
                      kClassic->receiver(mode == SpeedMode::Normal ? kNormal : kDouble, {}, rule));
}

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
    {"marginal band", &VerdictLimits::marginal, Verdict::Marginal, Verdict::OutOfTolerance},
};

TEST(Judge, EachLimitBelongsToTheLevelWithinIt) {
    for (int bits = kFewestFrameBits; bits <= kMostFrameBits; ++bits) {
        for (SpeedMode mode : {SpeedMode::Normal, SpeedMode::Double}) {
            const VerdictLimits limits = AvrLimitsFor(ToleranceRule{bits, {}}, mode);
            for (const Level& level : kLevels) {
                const ToleranceBounds& bounds = limits.*level.bounds;
                for (const Fraction& limit : {bounds.lowestPercent, bounds.highestPercent}) {
                    SCOPED_TRACE(::testing::Message()
                                 << bits << " bits, " << ModeWord(mode) << ", " << level.name
                                 << (limit.negative ? ", slow" : ", fast"));
                    const Fraction size{false, limit.magnitude, limit.denominator};
                    EXPECT_EQ(Judge(limits, limit), level.inside);
                    EXPECT_EQ(Judge(limits, OnSide(Minus(size, kStep), limit)), level.inside);
                    EXPECT_EQ(Judge(limits, OnSide(Plus(size, kStep), limit)), level.outside);
                }
            }
        }
    }
}

// 8 bits at normal speed: recommended ±2.0 %, marginal band ±2.236 %.
TEST(Judge, WorkedFiguresOnBothSides) {
    const VerdictLimits limits = AvrLimitsFor(ToleranceRule{8, {}}, SpeedMode::Normal);
    const struct {
        Fraction errorPercent;
        Verdict verdict;
    } cases[] = {
        {{false, 0, 1}, Verdict::Ok},
        {{false, 2, 1}, Verdict::Ok},
        {{true, 2, 1}, Verdict::Ok},
        {{false, 2001, 1000}, Verdict::Marginal},
        {{true, 2001, 1000}, Verdict::Marginal},
        {{false, 2236, 1000}, Verdict::Marginal},
        {{true, 2236, 1000}, Verdict::Marginal},
        {{false, 22361, 10000}, Verdict::OutOfTolerance},
        {{true, 22361, 10000}, Verdict::OutOfTolerance},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Judge(limits, c.errorPercent), c.verdict)
            << FixedPointText(c.errorPercent, 4, '.', true);
    }
}

Fraction Negative(Fraction value) {
    value.negative = true;
    return value;
}

// A row of the datasheets' table "Recommended Maximum Receiver Baud Rate
// Error": the receiver's window in percent of its own rate, two decimals,
// and the recommended error, in tenths of a percent.
struct DatasheetRow {
    int frameBits;
    SpeedMode mode;
    const char* slowestPercent;
    const char* fastestPercent;
    std::uint64_t recommendedTenths;
};

const DatasheetRow kDatasheetRows[] = {
    {5, SpeedMode::Normal, "93.20", "106.67", 30}, {6, SpeedMode::Normal, "94.12", "105.79", 25},
    {7, SpeedMode::Normal, "94.81", "105.11", 20}, {8, SpeedMode::Normal, "95.36", "104.58", 20},
    {9, SpeedMode::Normal, "95.81", "104.14", 15}, {10, SpeedMode::Normal, "96.17", "103.78", 15},
    {5, SpeedMode::Double, "94.12", "105.66", 25}, {6, SpeedMode::Double, "94.92", "104.92", 20},
    {7, SpeedMode::Double, "95.52", "104.35", 15}, {8, SpeedMode::Double, "96.00", "103.90", 15},
    {9, SpeedMode::Double, "96.39", "103.53", 15}, {10, SpeedMode::Double, "96.70", "103.23", 10},
};

std::string PercentOfRatio(const Fraction& ratio) {
    return FixedPointText(Fraction{false, ratio.magnitude * 100, ratio.denominator}, 2, '.');
}

// Each row read for the window it belongs to: "in tolerance" is the
// recommended error, on both sides, and lies within the marginal band.
TEST(LimitsFor, RecommendedErrorIsTheDatasheetsForTheWindow) {
    for (const DatasheetRow& row : kDatasheetRows) {
        SCOPED_TRACE(::testing::Message() << row.frameBits << " bits, " << ModeWord(row.mode));
        const ReceiverWindow window = AvrReceiverWindow(row.frameBits, row.mode);
        ASSERT_EQ(PercentOfRatio(window.slowest), row.slowestPercent);
        ASSERT_EQ(PercentOfRatio(window.fastest), row.fastestPercent);

        const VerdictLimits limits = AvrLimitsFor(ToleranceRule{row.frameBits, {}}, row.mode);
        const Fraction recommended{false, row.recommendedTenths, 10};
        EXPECT_EQ(Compare(limits.ok.highestPercent, recommended), 0);
        EXPECT_EQ(Compare(limits.ok.lowestPercent, Negative(recommended)), 0);
        EXPECT_LT(Compare(limits.marginal.lowestPercent, limits.ok.lowestPercent), 0);
        EXPECT_GT(Compare(limits.marginal.highestPercent, limits.ok.highestPercent), 0);
    }
}

// One end of a link: the symmetric band its error is drawn from and its
// receiver's window.
struct LinkEnd {
    Fraction bandPercent;
    ReceiverWindow window;
};

bool Links(const Fraction& ourError, const LinkEnd& ours, const Fraction& peerError,
           const LinkEnd& peer) {
    const std::optional<LinkCheck> check =
        CheckLink(LinkSide{ourError, ours.window, {}}, LinkSide{peerError, peer.window, {}});
    return check && check->toPeer.works && check->fromPeer.works;
}

// An error anywhere within ±band, on a random denominator up to a million so
// that the draws are not all on one grid.
Fraction ErrorWithin(const Fraction& band, std::mt19937_64& random) {
    const std::uint64_t denominator =
        std::uniform_int_distribution<std::uint64_t>{1, 1000000}(random);
    const auto largest =
        static_cast<std::uint64_t>(band.magnitude * denominator / band.denominator);
    return Fraction{std::bernoulli_distribution{0.5}(random),
                    std::uniform_int_distribution<std::uint64_t>{0, largest}(random), denominator};
}

// The band's corners, where the ratio of the two ends is most extreme, then
// random pairs from a fixed seed, so that a failure reproduces.
void ExpectEveryPairLinks(const LinkEnd& ours, const LinkEnd& peer) {
    for (const Fraction& ourError : {Negative(ours.bandPercent), ours.bandPercent}) {
        for (const Fraction& peerError : {Negative(peer.bandPercent), peer.bandPercent}) {
            EXPECT_TRUE(Links(ourError, ours, peerError, peer))
                << FixedPointText(ourError, 6, '.', true) << " % with "
                << FixedPointText(peerError, 6, '.', true) << " %";
        }
    }
    constexpr std::uint64_t kSeed = 20261215;
    constexpr int kPairs = 5000;
    std::mt19937_64 random(kSeed);
    for (int pair = 0; pair < kPairs; ++pair) {
        const Fraction ourError = ErrorWithin(ours.bandPercent, random);
        const Fraction peerError = ErrorWithin(peer.bandPercent, random);
        if (!Links(ourError, ours, peerError, peer)) {
            ADD_FAILURE() << "pair " << pair << " of seed " << kSeed << ": "
                          << FixedPointText(ourError, 6, '.', true) << " % with "
                          << FixedPointText(peerError, 6, '.', true) << " %";
            return;
        }
    }
}

// The promise of "marginal": two ends of the same frame and mode anywhere
// within the band link, by the link check's own rule; and the band is the
// widest such on the thousandths printed, since a thousandth more on both
// sides breaks it. The window depends on the frame and mode only, so this
// holds for every USART family alike.
TEST(LimitsFor, AnyTwoEndsWithinTheMarginalBandLink) {
    for (int bits = kFewestFrameBits; bits <= kMostFrameBits; ++bits) {
        for (SpeedMode mode : {SpeedMode::Normal, SpeedMode::Double}) {
            SCOPED_TRACE(::testing::Message() << bits << " bits, " << ModeWord(mode));
            const Fraction band =
                AvrLimitsFor(ToleranceRule{bits, {}}, mode).marginal.highestPercent;
            const LinkEnd end{band, AvrReceiverWindow(bits, mode)};
            ExpectEveryPairLinks(end, end);

            const Fraction wider{false, band.magnitude * 1000 / band.denominator + 1, 1000};
            EXPECT_FALSE(Links(wider, end, Negative(wider), end));
        }
    }
}

// "In tolerance" promises more: such ends link even when each uses the other
// mode. "Marginal" does not; a normal-speed end at +2.236 % and a
// double-speed one at -1.910 % (8 bits) give r = 1.04227, beyond 80/77.
TEST(LimitsFor, AnyTwoEndsWithinTheRecommendedErrorLinkAcrossModes) {
    for (int bits = kFewestFrameBits; bits <= kMostFrameBits; ++bits) {
        SCOPED_TRACE(::testing::Message() << bits << " bits");
        const auto end = [bits](SpeedMode mode) {
            return LinkEnd{AvrLimitsFor(ToleranceRule{bits, {}}, mode).ok.highestPercent,
                           AvrReceiverWindow(bits, mode)};
        };
        ExpectEveryPairLinks(end(SpeedMode::Normal), end(SpeedMode::Double));
    }
    const auto marginal = [](SpeedMode mode) {
        return AvrLimitsFor(ToleranceRule{8, {}}, mode).marginal.highestPercent;
    };
    EXPECT_FALSE(Links(marginal(SpeedMode::Normal),
                       LinkEnd{{}, AvrReceiverWindow(8, SpeedMode::Normal)},
                       Negative(marginal(SpeedMode::Double)),
                       LinkEnd{{}, AvrReceiverWindow(8, SpeedMode::Double)}));
}

TEST(LimitsFor, OwnLimitLeavesNothingMarginal) {
    const Fraction half{false, 1, 2};
    const VerdictLimits limits = AvrLimitsFor(ToleranceRule{8, half}, SpeedMode::Double);
    EXPECT_EQ(Judge(limits, Fraction{true, 1, 2}), Verdict::Ok);
    EXPECT_EQ(Judge(limits, Plus(half, kStep)), Verdict::OutOfTolerance);
    EXPECT_EQ(Judge(limits, OnSide(Plus(half, kStep), Fraction{true, 1, 1})),
              Verdict::OutOfTolerance);
}

} // namespace
} // namespace ubrr
