#include "clock_reach.h"
#include "pic_usart.h"
#include "rate_error.h"
#include "program_families.h"

#include <cmath>
#include <gtest/gtest.h>
#include <random>

namespace ubrr {
namespace {

constexpr EusartMode kLow8{false, false};
constexpr EusartMode kHigh8{true, false};
constexpr EusartMode kLow16{false, true};
constexpr EusartMode kHigh16{true, true};

std::string Text(const Fraction& value) {
    return FixedPointText(value, 3, '.', true);
}

struct SheetRow {
    EusartMode mode;
    std::uint32_t oscillatorHz;
    std::uint32_t baud;
    std::uint32_t spbrg;
    Fraction rate;
    const char* errorPercent; // exact, to 3 places
};

// Rows of the data sheets' BAUD RATES FOR ASYNCHRONOUS MODES tables (F_OSC,
// rate, actual rate, % error, SPBRG value); their rounded figures in the
// comments.
const SheetRow kSheetRows[] = {
    // PIC16(L)F1454/5/9 (DS41639) Example 23-1: 16 MHz, 9600, 8-bit: 9615,
    // 0.16 %, n = 25.
    {kLow8, 16000000, 9600, 25, Fraction{false, 16000000, 1664}, "+0.160"},
    // PIC16LF1904/6/7 Table 18-5, SYNC 0, BRGH 0, BRG16 0.
    // 9470, -1.36, 32.
    {kLow8, 20000000, 9600, 32, Fraction{false, 20000000, 2112}, "-1.357"},
    // 1221, 1.73, 255: the slowest 8-bit setting, still the closest.
    {kLow8, 20000000, 1200, 255, Fraction{false, 20000000, 16384}, "+1.725"},
    // 10286, -1.26, 27.
    {kLow8, 18432000, 10417, 27, Fraction{false, 18432000, 1792}, "-1.260"},
    // 10165, -2.42, 16.
    {kLow8, 11059200, 10417, 16, Fraction{false, 11059200, 1088}, "-2.422"},
    // 57.60k, 0.00, 0.
    {kLow8, 3686400, 57600, 0, Fraction{false, 57600, 1}, "0.000"},
    // 300, 0.16, 207.
    {kLow8, 4000000, 300, 207, Fraction{false, 4000000, 13312}, "+0.160"},
    // Table 18-5, SYNC 0, BRGH 1, BRG16 0: 113.64k, -1.36, 10.
    {kHigh8, 20000000, 115200, 10, Fraction{false, 20000000, 176}, "-1.357"},
    // PIC18(L)F26/45/46K40 (DS40001816) Table 27-5, BRGH 1, BRG16 0.
    // 55556, -3.55, 8.
    {kHigh8, 8000000, 57600, 8, Fraction{false, 8000000, 144}, "-3.549"},
    // 115.2k, 0.00, 1.
    {kHigh8, 3686400, 115200, 1, Fraction{false, 115200, 1}, "0.000"},
    // 300, 0.16, 207.
    {kHigh8, 1000000, 300, 207, Fraction{false, 1000000, 3328}, "+0.160"},
    // Table 27-5, SYNC 0, BRGH 0, BRG16 1.
    // 300.0, 0.00, 6666.
    {kLow16, 32000000, 300, 6666, Fraction{false, 32000000, 106672}, "-0.005"},
    // The table prints 1200, -0.02 and SPBRG 3332; 3332 gives 600.06 bit/s,
    // -0.02 % belongs to 1666.
    {kLow16, 32000000, 1200, 1666, Fraction{false, 32000000, 26672}, "-0.020"},
    // 1200, -0.03, 1041.
    {kLow16, 20000000, 1200, 1041, Fraction{false, 20000000, 16672}, "-0.032"},
    // 10378, -0.37, 110.
    {kLow16, 18432000, 10417, 110, Fraction{false, 18432000, 1776}, "-0.371"},
    // 56.818, -1.36, 21.
    {kLow16, 20000000, 57600, 21, Fraction{false, 20000000, 352}, "-1.357"},
    // 117.6k, 2.12, 16.
    {kLow16, 32000000, 115200, 16, Fraction{false, 32000000, 272}, "+2.124"},
    // PIC16(L)F1938/9 (DS41574) Table 25-5, SYNC 0, BRGH 1, BRG16 1.
    // 9604, 0.04, 832.
    {kHigh16, 32000000, 9600, 832, Fraction{false, 32000000, 3332}, "+0.040"},
    // 115.9k, 0.64, 68.
    {kHigh16, 32000000, 115200, 68, Fraction{false, 32000000, 276}, "+0.644"},
    // 1200, -0.01, 4166.
    {kHigh16, 20000000, 1200, 4166, Fraction{false, 20000000, 16668}, "-0.008"},
    // 10425, 0.08, 441.
    {kHigh16, 18432000, 10417, 441, Fraction{false, 18432000, 1768}, "+0.080"},
    // 111.1k, -3.55, 8: 125000 bit/s (n = 7) is further off, +8.5 %.
    {kHigh16, 4000000, 115200, 8, Fraction{false, 4000000, 36}, "-3.549"},
    // 300.1, 0.04, 832.
    {kHigh16, 1000000, 300, 832, Fraction{false, 1000000, 3332}, "+0.040"},
};

TEST(ClosestBrgSetting, ReproducesTheDataSheetRows) {
    for (const SheetRow& row : kSheetRows) {
        SCOPED_TRACE(::testing::Message()
                     << "BRGH " << row.mode.brgh << " BRG16 " << row.mode.brg16 << ", "
                     << row.oscillatorHz << " Hz " << row.baud << " bit/s");
        const StepDivider divider = EusartDivider(row.oscillatorHz, row.mode);
        const BrgChoice chosen = ClosestBrgSetting(divider, row.baud);
        EXPECT_EQ(chosen.value, row.spbrg);
        EXPECT_EQ(Compare(chosen.rate, row.rate), 0) << Text(chosen.rate);
        EXPECT_EQ(Compare(BrgRate(divider, chosen.value), row.rate), 0);
        EXPECT_EQ(Text(RateErrorPercent(chosen.rate, row.baud)), row.errorPercent);
    }
}

TEST(ClosestBrgSetting, TiesAndRangeEnds) {
    struct Example {
        const char* name;
        EusartMode mode;
        std::uint32_t oscillatorHz;
        std::uint32_t baud;
        std::uint32_t spbrg;
    };
    const Example examples[] = {
        // 256000 / 64 = 4000 (n 0) and / 128 = 2000 (n 1), both 1000 off.
        {"tie takes the slower", kLow8, 256000, 3000, 1},
        {"faster than F_OSC / 4 stops at 0", kHigh16, 4000000, 2000000, 0},
        // 32e6 / (16 * 1000) = 2000 steps: past the 8-bit register.
        {"8 bits end at 255", kHigh8, 32000000, 1000, 255},
        {"16 bits reach 1999", kLow16, 32000000, 1000, 1999},
        // 32e6 / (16 * 10) = 200000 steps.
        {"16 bits end at 65535", kLow16, 32000000, 10, 65535},
    };
    for (const Example& example : examples) {
        SCOPED_TRACE(example.name);
        const BrgChoice chosen =
            ClosestBrgSetting(EusartDivider(example.oscillatorHz, example.mode), example.baud);
        EXPECT_EQ(chosen.value, example.spbrg);
        EXPECT_LE(chosen.value, LargestSpbrg(example.mode.brg16));
    }
}

TEST(EusartSyncDivider, FourCyclesAStepInEitherWidth) {
    // 32 MHz, 1 MHz clock: 8e6 / (7 + 1).
    const BrgChoice wide = ClosestBrgSetting(EusartSyncDivider(32000000, true), 1000000);
    EXPECT_EQ(wide.value, 7u);
    EXPECT_EQ(Compare(wide.rate, Fraction{false, 1000000, 1}), 0);
    // 8e6 / 256 = 31250 is as slow as 8 bits go.
    EXPECT_EQ(Compare(ClosestBrgSetting(EusartSyncDivider(32000000, false), 8000000).rate,
                      Fraction{false, 8000000, 1}),
              0);
    EXPECT_EQ(Compare(ClosestBrgSetting(EusartSyncDivider(32000000, false), 1000).rate,
                      Fraction{false, 31250, 1}),
              0);
    EXPECT_EQ(ClosestBrgSetting(EusartSyncDivider(32000000, false), 1000).value, 255u);
}

const UsartFamily& Pic() {
    return *ProgramFamilies().find("pic");
}

TEST(EusartDivider, ReachAndExactRates) {
    struct Example {
        EusartMode mode;
        Fraction fastest;
        Fraction slowest;
    };
    // F_OSC 18.432 MHz.
    const Example examples[] = {
        {kLow8, Fraction{false, 288000, 1}, Fraction{false, 1125, 1}},
        {kHigh8, Fraction{false, 1152000, 1}, Fraction{false, 4500, 1}},
        {kLow16, Fraction{false, 1152000, 1}, Fraction{false, 1152000, 65536}},
        {kHigh16, Fraction{false, 4608000, 1}, Fraction{false, 4608000, 65536}},
    };
    for (const Example& example : examples) {
        SCOPED_TRACE(::testing::Message()
                     << "BRGH " << example.mode.brgh << " BRG16 " << example.mode.brg16);
        // The family's modes in the order BRGH=0/BRG16=0, BRGH=1/BRG16=0, ...
        const std::size_t mode = (example.mode.brgh ? 1 : 0) + (example.mode.brg16 ? 2 : 0);
        const ClockReach reach = ReachOfClock(Pic(), 18432000, mode, 8);
        EXPECT_EQ(Compare(reach.fastest, example.fastest), 0);
        EXPECT_EQ(Compare(reach.slowest, example.slowest), 0);
    }
    EXPECT_TRUE(GivesExactly(Pic(), 18432000, 9600, 0, 8));
    EXPECT_FALSE(GivesExactly(Pic(), 18432000, 10417, 0, 8));
    EXPECT_TRUE(GivesExactly(Pic(), 18432000, 300, 3, 8));
    // 32 MHz reaches 300 bit/s exactly only where 8e6 / 300 is whole: no.
    EXPECT_FALSE(GivesExactly(Pic(), 32000000, 300, 3, 8));
}

// |F_OSC / (c (n + 1)) - baud| times c (n + 1).
UInt128 ScaledDistance(const StepDivider& divider, std::uint32_t baud, std::uint32_t n) {
    const UInt128 produced = UInt128{baud} * divider.cyclesPerStep * (n + 1);
    const UInt128 clock = divider.scaledClock;
    return produced > clock ? produced - clock : clock - produced;
}

// Every n of the mode tried; the closest, equally far off the slower.
std::uint32_t EveryValueTried(const StepDivider& divider, std::uint32_t baud,
                              std::uint32_t largest) {
    std::uint32_t best = 0;
    for (std::uint32_t n = 1; n <= largest; ++n) {
        // Distances compared over the common denominator c (n + 1) (best + 1).
        if (ScaledDistance(divider, baud, n) * (best + 1) <=
            ScaledDistance(divider, baud, best) * (n + 1)) {
            best = n;
        }
    }
    return best;
}

TEST(ClosestBrgSetting, AgreesWithEveryValueForRandomOscillatorsAndRates) {
    std::mt19937 random(20260316);
    std::uniform_int_distribution<std::uint32_t> oscillators(32768, 64000000);
    for (const EusartMode mode : {kLow8, kHigh8, kLow16, kHigh16}) {
        const int rounds = mode.brg16 ? 20 : 300;
        for (int round = 0; round < rounds; ++round) {
            const std::uint32_t oscillatorHz = oscillators(random);
            // Rates spread evenly over the decades, 1 bit/s ... F_OSC / 2.
            const double decades = std::log10(oscillatorHz / 2.0);
            const auto baud = static_cast<std::uint32_t>(
                std::pow(10.0, std::uniform_real_distribution<double>(0.0, decades)(random)));
            SCOPED_TRACE(::testing::Message()
                         << "BRGH " << mode.brgh << " BRG16 " << mode.brg16 << ", " << oscillatorHz
                         << " Hz " << baud << " bit/s");
            const StepDivider divider = EusartDivider(oscillatorHz, mode);
            EXPECT_EQ(ClosestBrgSetting(divider, baud).value,
                      EveryValueTried(divider, baud, LargestSpbrg(mode.brg16)));
        }
    }
}

TEST(EusartReceiverWindow, DerivedFromTheCentreSampleOfTheDataSheets) {
    const ReceiverWindow eight = EusartReceiverWindow(8);
    EXPECT_EQ(Compare(eight.slowest, Fraction{false, 18, 19}), 0);
    EXPECT_EQ(Compare(eight.fastest, Fraction{false, 160, 153}), 0);
    const ReceiverWindow nine = EusartReceiverWindow(9);
    EXPECT_EQ(Compare(nine.slowest, Fraction{false, 20, 21}), 0);
    EXPECT_EQ(Compare(nine.fastest, Fraction{false, 176, 169}), 0);
}

} // namespace
} // namespace ubrr
