#include "rate_report.h"
#include "report_fields.h"

#include <gtest/gtest.h>
#include <optional>

namespace ubrr {
namespace {

constexpr int kUnreachable = -1;

struct ExpectedMode {
    int registerValue; // kUnreachable when the mode cannot reach the rate
    const char* actualRate;
    const char* errorPercent;
    bool withinTolerance;
};

struct RateExample {
    const char* name;
    std::uint32_t clockHz;
    std::uint32_t baud;
    ExpectedMode normal;
    ExpectedMode doubleSpeed;
    std::optional<SpeedMode> recommended;
};

constexpr auto kNormal = SpeedMode::Normal;
constexpr auto kDouble = SpeedMode::Double;

// Checked by hand with exact fractions; 8 frame bits.
const RateExample kRateExamples[] = {
    {"16 MHz 9600, equal errors recommend normal speed",
     16000000,
     9600,
     {103, "9615.385", "+0.160", true},
     {207, "9615.385", "+0.160", true},
     kNormal},
    {"14.7456 MHz is exact at 9600",
     14745600,
     9600,
     {95, "9600.000", "0.000", true},
     {191, "9600.000", "0.000", true},
     kNormal},
    {"14.7456 MHz is exact at 115200",
     14745600,
     115200,
     {7, "115200.000", "0.000", true},
     {15, "115200.000", "0.000", true},
     kNormal},
    {"18.432 MHz is exact at 230400",
     18432000,
     230400,
     {4, "230400.000", "0.000", true},
     {9, "230400.000", "0.000", true},
     kNormal},
    {"20 MHz at the MIDI rate",
     20000000,
     31250,
     {39, "31250.000", "0.000", true},
     {79, "31250.000", "0.000", true},
     kNormal},
    {"8 MHz 115200, both outside, double has the smaller error",
     8000000,
     115200,
     {3, "125000.000", "+8.507", false},
     {8, "111111.111", "-3.549", false},
     kDouble},
    {"16 MHz 115200, both outside, double has the smaller error",
     16000000,
     115200,
     {8, "111111.111", "-3.549", false},
     {16, "117647.059", "+2.124", false},
     kDouble},
    {"16 MHz 57600, both within, double has the smaller error",
     16000000,
     57600,
     {16, "58823.529", "+2.124", true},
     {34, "57142.857", "-0.794", true},
     kDouble},
    {"exact value 0.5: register 1 is closer than the rounded 0",
     1843200,
     76800,
     {1, "57600.000", "-25.000", false},
     {2, "76800.000", "0.000", true},
     kDouble},
    {"16 MHz 300: double speed would need register 6666",
     16000000,
     300,
     {3332, "300.030", "+0.010", true},
     {kUnreachable, "", "", false},
     kNormal},
    {"within tolerance beats a smaller error outside it",
     15050000,
     76800,
     {11, "78385.417", "+2.064", true},
     {24, "75250.000", "-2.018", false},
     kNormal},
    {"rate above what register 0 gives",
     1000000,
     1000000,
     {0, "62500.000", "-93.750", false},
     {0, "125000.000", "-87.500", false},
     kDouble},
    {"equally far off: the larger register value",
     64,
     3,
     {1, "2.000", "-33.333", false},
     {2, "2.667", "-11.111", false},
     kDouble},
    {"exact value 4095.5: 4095 is the only candidate in range",
     65544,
     1,
     {4095, "1.000", "+0.012", true},
     {kUnreachable, "", "", false},
     kNormal},
    {"exact value 4096: no mode reaches the rate",
     65552,
     1,
     {kUnreachable, "", "", false},
     {kUnreachable, "", "", false},
     std::nullopt},
};

void ExpectMode(const ModeReport& mode, const ExpectedMode& expected) {
    if (expected.registerValue == kUnreachable) {
        EXPECT_FALSE(mode.registerValue.has_value());
        EXPECT_FALSE(mode.withinTolerance);
        return;
    }
    ASSERT_TRUE(mode.registerValue.has_value());
    EXPECT_EQ(*mode.registerValue, static_cast<std::uint32_t>(expected.registerValue));
    EXPECT_EQ(RateText(mode.actualRate, '.'), expected.actualRate);
    EXPECT_EQ(PercentText(mode.errorPercent, '.', true), expected.errorPercent);
    EXPECT_EQ(mode.withinTolerance, expected.withinTolerance);
}

TEST(ReportRate, HandCheckedCases) {
    for (const auto& example : kRateExamples) {
        SCOPED_TRACE(example.name);
        const RateReport report = ReportRate(example.clockHz, example.baud, kDefaultFrameBits);
        {
            SCOPED_TRACE("normal speed");
            ExpectMode(report.normal, example.normal);
        }
        {
            SCOPED_TRACE("double speed");
            ExpectMode(report.doubleSpeed, example.doubleSpeed);
        }
        EXPECT_EQ(report.recommended, example.recommended);
    }
}

TEST(ReportRate, FrameBitsChangeTheVerdict) {
    // +2.124 % lies within the normal-speed margin for 8 bits (+2.288 %) but
    // not for 9 bits (+2.071 %).
    EXPECT_TRUE(ReportRate(16000000, 57600, 8).normal.withinTolerance);
    EXPECT_FALSE(ReportRate(16000000, 57600, 9).normal.withinTolerance);
}

} // namespace
} // namespace ubrr
