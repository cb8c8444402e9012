#include "avr_families.h"
#include "fraction.h"
#include "rate_report.h"

#include <gtest/gtest.h>

namespace ubrr {
namespace {

struct ExpectedMode {
    std::uint32_t registerValue;
    const char* actualRate;
    const char* errorPercent;
    Verdict verdict;
};

struct RateExample {
    const char* name;
    std::uint32_t clockHz;
    std::uint32_t baud;
    ExpectedMode normal;
    ExpectedMode doubleSpeed;
    std::size_t recommended;
    bool usable; // some mode within tolerance or marginal
};

constexpr auto kOk = Verdict::Ok;
constexpr auto kMarginal = Verdict::Marginal;
constexpr auto kOut = Verdict::OutOfTolerance;

// Checked by hand with exact fractions; 8 frame bits, the receiver's limits.
const RateExample kRateExamples[] = {
    {"16 MHz 9600, equal errors recommend normal speed",
     16000000,
     9600,
     {103, "9615.385", "+0.160", kOk},
     {207, "9615.385", "+0.160", kOk},
     kNormal,
     true},
    {"14.7456 MHz is exact at 9600",
     14745600,
     9600,
     {95, "9600.000", "0.000", kOk},
     {191, "9600.000", "0.000", kOk},
     kNormal,
     true},
    {"14.7456 MHz is exact at 115200",
     14745600,
     115200,
     {7, "115200.000", "0.000", kOk},
     {15, "115200.000", "0.000", kOk},
     kNormal,
     true},
    {"18.432 MHz is exact at 230400",
     18432000,
     230400,
     {4, "230400.000", "0.000", kOk},
     {9, "230400.000", "0.000", kOk},
     kNormal,
     true},
    {"20 MHz at the MIDI rate",
     20000000,
     31250,
     {39, "31250.000", "0.000", kOk},
     {79, "31250.000", "0.000", kOk},
     kNormal,
     true},
    {"8 MHz 115200, both out, the smaller error is marked",
     8000000,
     115200,
     {3, "125000.000", "+8.507", kOut},
     {8, "111111.111", "-3.549", kOut},
     kDouble,
     false},
    {"16 MHz 115200, both out, the smaller error is marked",
     16000000,
     115200,
     {8, "111111.111", "-3.549", kOut},
     {16, "117647.059", "+2.124", kOut},
     kDouble,
     false},
    {"16 MHz 57600, marginal normal loses to double within the recommendation",
     16000000,
     57600,
     {16, "58823.529", "+2.124", kMarginal},
     {34, "57142.857", "-0.794", kOk},
     kDouble,
     true},
    {"16 MHz 977804, +2.270 %: a peer at -2.270 % could not link, so out",
     16000000,
     977804,
     {0, "1000000.000", "+2.270", kOut},
     {1, "1000000.000", "+2.270", kOut},
     kNormal,
     false},
    {"exact value 0.5: register 1 is closer than the rounded 0",
     1843200,
     76800,
     {1, "57600.000", "-25.000", kOut},
     {2, "76800.000", "0.000", kOk},
     kDouble,
     true},
    {"marginal beats out of tolerance though its error is larger",
     15050000,
     76800,
     {11, "78385.417", "+2.064", kMarginal},
     {24, "75250.000", "-2.018", kOut},
     kNormal,
     true},
    {"smaller share of its limit wins over the smaller error",
     8000000,
     14400,
     {34, "14285.714", "-0.794", kOk},
     {68, "14492.754", "+0.644", kOk},
     kNormal,
     true},
    {"smaller share of its limit, double speed",
     16000000,
     4800,
     {207, "4807.692", "+0.160", kOk},
     {416, "4796.163", "-0.080", kOk},
     kDouble,
     true},
    {"equal shares (80/51 of 2 and 20/17 of 1.5) recommend normal speed",
     24864,
     85,
     {17, "86.333", "+1.569", kOk},
     {36, "84.000", "-1.176", kOk},
     kNormal,
     true},
    {"equally far off: the larger register value",
     64,
     3,
     {1, "2.000", "-33.333", kOut},
     {2, "2.667", "-11.111", kOut},
     kDouble,
     false},
    // Both ends of the register range: the best register is always given,
    // and only the verdict says whether it serves.
    {"16 MHz 300: double speed is stuck at 4095",
     16000000,
     300,
     {3332, "300.030", "+0.010", kOk},
     {4095, "488.281", "+62.760", kOut},
     kNormal,
     true},
    {"exact value 4095.5: 4095 is closest",
     65544,
     1,
     {4095, "1.000", "+0.012", kOk},
     {4095, "2.000", "+100.024", kOut},
     kNormal,
     true},
    {"exact value 4096, beyond the range: 4095 is still within tolerance",
     65552,
     1,
     {4095, "1.000", "+0.024", kOk},
     {4095, "2.000", "+100.049", kOut},
     kNormal,
     true},
    {"16 MHz 244: exact value 4097.4, 4095 within tolerance",
     16000000,
     244,
     {4095, "244.141", "+0.058", kOk},
     {4095, "488.281", "+100.115", kOut},
     kNormal,
     true},
    {"rate above what register 0 gives",
     1000000,
     1000000,
     {0, "62500.000", "-93.750", kOut},
     {0, "125000.000", "-87.500", kOut},
     kDouble,
     false},
    {"16 Hz clock (unit forgotten): register 0 is hopeless",
     16,
     9600,
     {0, "1.000", "-99.990", kOut},
     {0, "2.000", "-99.979", kOut},
     kDouble,
     false},
};

void ExpectMode(const ModeReport& mode, const ExpectedMode& expected) {
    EXPECT_EQ(mode.setting.fields[0], expected.registerValue);
    EXPECT_EQ(FixedPointText(mode.setting.actualRate, 3, '.'), expected.actualRate);
    EXPECT_EQ(FixedPointText(mode.errorPercent, 3, '.', true), expected.errorPercent);
    EXPECT_EQ(VerdictKey(mode.verdict), VerdictKey(expected.verdict));
}

RateQuestion Classic(std::uint32_t clockHz, std::uint32_t baud, const ToleranceRule& rule) {
    return RateQuestion{kClassic, clockHz, baud, rule, false};
}

TEST(ReportRate, HandCheckedCases) {
    for (const auto& example : kRateExamples) {
        SCOPED_TRACE(example.name);
        const RateReport report =
            ReportRate(Classic(example.clockHz, example.baud, ToleranceRule{}));
        {
            SCOPED_TRACE("normal speed");
            ExpectMode(report.modes[kNormal], example.normal);
        }
        {
            SCOPED_TRACE("double speed");
            ExpectMode(report.modes[kDouble], example.doubleSpeed);
        }
        EXPECT_EQ(report.recommended, example.recommended);
        EXPECT_EQ(Usable(report), example.usable);
    }
}

TEST(ReportRate, FrameBitsChangeTheVerdict) {
    // +2.124 % lies within the normal-speed marginal band for 8 bits
    // (2.236 %) but not for 9 bits (2.028 %).
    EXPECT_EQ(ReportRate(Classic(16000000, 57600, ToleranceRule{8, {}})).modes[kNormal].verdict,
              kMarginal);
    EXPECT_EQ(ReportRate(Classic(16000000, 57600, ToleranceRule{9, {}})).modes[kNormal].verdict,
              kOut);
}

TEST(ReportRate, OwnLimitReplacesBothLevels) {
    // 16 MHz 4800: normal +0.160 %, double -0.080 %.
    const RateReport picky =
        ReportRate(Classic(16000000, 4800, ToleranceRule{8, Fraction{false, 1, 10}}));
    EXPECT_EQ(picky.modes[kNormal].verdict, kOut);
    EXPECT_EQ(picky.modes[kDouble].verdict, kOk);
    EXPECT_EQ(picky.recommended, kDouble);
    // 16 MHz 57600: normal +2.124 % is marginal by the receiver, fine by 2.5 %.
    const RateReport loose =
        ReportRate(Classic(16000000, 57600, ToleranceRule{8, Fraction{false, 5, 2}}));
    EXPECT_EQ(loose.modes[kNormal].verdict, kOk);
}

} // namespace
} // namespace ubrr
