#include "avr_families.h"
#include "clock_tolerance.h"
#include "rate_report.h"

#include <gtest/gtest.h>

namespace ubrr {
namespace {

std::string Text(const Fraction& value, int places) {
    return FixedPointText(value, places, '.', true);
}

Fraction Percent(std::uint64_t thousandths, bool negative = false) {
    return Fraction{negative, thousandths, 1000};
}

struct ScaledError {
    const char* name;
    Fraction errorPercent;
    Fraction clockPercent;
    const char* expected; // 6 places
};

// (1 + error)(1 + clock) - 1, checked by hand.
const ScaledError kScaledErrors[] = {
    {"an exact setting takes the clock's error", Percent(0), Percent(2000), "+2.000000"},
    {"the product, not the sum", Percent(160), Percent(2000), "+2.163200"},
    {"opposite signs nearly cancel", Percent(2000, true), Percent(2000), "-0.040000"},
    {"both slow", Percent(2000, true), Percent(2000, true), "-3.960000"},
    {"an exact clock keeps the error", Fraction{false, 325, 153}, Percent(0), "+2.124183"},
    {"50 ppm", Percent(160), Fraction{false, 5, 1000}, "+0.165008"},
};

TEST(ErrorAtClockPercent, ScalesTheRateWithTheClock) {
    for (const ScaledError& example : kScaledErrors) {
        SCOPED_TRACE(example.name);
        const std::optional<Fraction> error =
            ErrorAtClockPercent(example.errorPercent, example.clockPercent);
        ASSERT_TRUE(error.has_value());
        EXPECT_EQ(Text(*error, 6), example.expected);
    }
}

TEST(ClockRangeOf, BothEndsExactly) {
    const std::optional<ClockRange> eightMHz = ClockRangeOf(8000000, Percent(2000));
    ASSERT_TRUE(eightMHz.has_value());
    EXPECT_EQ(Text(eightMHz->lowestHz, 2), "+7840000.00");
    EXPECT_EQ(Text(eightMHz->highestHz, 2), "+8160000.00");
    const std::optional<ClockRange> crystal = ClockRangeOf(14745600, Fraction{false, 5, 1000});
    ASSERT_TRUE(crystal.has_value());
    EXPECT_EQ(Text(crystal->lowestHz, 2), "+14744862.72");
    EXPECT_EQ(Text(crystal->highestHz, 2), "+14746337.28");
}

struct RangeVerdict {
    const char* name;
    std::uint32_t clockHz;
    std::uint32_t baud;
    std::optional<Fraction> ownLimitPercent;
    Fraction clockPercent;
    Verdict normal; // the normal-speed mode over the whole range
    bool onlyBySpread;
};

// 14.7456 MHz gives 115200 exactly, so its error at each end is the clock's
// own: a limit of 2 % holds up to ±2.000 % and no further. 16 MHz gives 9600
// at +1/624 (+0.160 %), so the high end is (625/624)(1 + c) - 1: within 2 %
// up to c = 1.8368 %, so at 1.836 and not at 1.837 (a sum would still pass
// at 1.839). Without
// --tolerance the normal-speed receiver's limits are 2.0 % and 2.236 %.
const RangeVerdict kRangeVerdicts[] = {
    {"exact, 1.999 % of 2", 14745600, 115200, Percent(2000), Percent(1999), Verdict::Ok, false},
    {"exact, 2.000 % of 2", 14745600, 115200, Percent(2000), Percent(2000), Verdict::Ok, false},
    {"exact, 2.001 % of 2", 14745600, 115200, Percent(2000), Percent(2001), Verdict::OutOfTolerance,
     true},
    {"+0.160 %, 1.836 % of 2", 16000000, 9600, Percent(2000), Percent(1836), Verdict::Ok, false},
    {"+0.160 %, 1.837 % of 2", 16000000, 9600, Percent(2000), Percent(1837),
     Verdict::OutOfTolerance, true},
    {"receiver, 2.000 %", 14745600, 115200, std::nullopt, Percent(2000), Verdict::Ok, false},
    {"receiver, 2.001 %", 14745600, 115200, std::nullopt, Percent(2001), Verdict::Marginal, false},
    {"receiver, 2.236 %", 14745600, 115200, std::nullopt, Percent(2236), Verdict::Marginal, false},
    {"receiver, 2.237 %", 14745600, 115200, std::nullopt, Percent(2237), Verdict::OutOfTolerance,
     true},
};

TEST(ReportRate, JudgesBothEndsOfTheClocksRange) {
    for (const RangeVerdict& example : kRangeVerdicts) {
        SCOPED_TRACE(example.name);
        ToleranceRule rule;
        rule.ownLimitPercent = example.ownLimitPercent;
        const RateReport report = ReportRate(RateQuestion{kClassic, example.clockHz, example.baud,
                                                          rule, false, example.clockPercent});
        ASSERT_FALSE(report.clockEndsOverflow);
        const ModeReport& normal = report.modes[kNormal];
        ASSERT_TRUE(normal.clockEnds.has_value());
        EXPECT_EQ(normal.clockEnds->nominal, Verdict::Ok);
        EXPECT_EQ(normal.verdict, example.normal);
        EXPECT_EQ(UnusableOnlyByClockSpread(normal), example.onlyBySpread);
    }
}

TEST(ReportRate, ClockEndsAreSignedAndExact) {
    const RateReport report =
        ReportRate(RateQuestion{kClassic, 16000000, 9600, ToleranceRule{}, false, Percent(2000)});
    const ModeReport& normal = report.modes[kNormal];
    ASSERT_TRUE(normal.clockEnds.has_value());
    ASSERT_TRUE(report.clockRange.has_value());
    EXPECT_EQ(Text(report.clockRange->lowestHz, 0), "+15680000");
    // (625/624) * 0.98 and (625/624) * 1.02.
    EXPECT_EQ(Text(normal.clockEnds->lowPercent, 4), "-1.8429");
    EXPECT_EQ(Text(normal.clockEnds->highPercent, 4), "+2.1635");
}

TEST(ReportRate, RecommendsByTheWorseEndOfTheRange) {
    // 16 MHz, 4800 bit/s: normal +0.160 % of 2.0, double -0.080 % of 1.5, so
    // double at an exact clock. At ±1 % normal reaches +1.162 % (0.58 of
    // its limit), double -1.079 % (0.72 of its limit): normal.
    const ToleranceRule rule;
    EXPECT_EQ(ReportRate(RateQuestion{kClassic, 16000000, 4800, rule, false}).recommended, kDouble);
    EXPECT_EQ(
        ReportRate(RateQuestion{kClassic, 16000000, 4800, rule, false, Percent(1000)}).recommended,
        kNormal);
}

} // namespace
} // namespace ubrr
