#include "rate_error.h"
#include "usart_brgh.h"

#include <cmath>
#include <gtest/gtest.h>
#include <random>

namespace ubrr {
namespace {

std::string Text(const Fraction& value) {
    return FixedPointText(value, 3, '.', true);
}

struct SheetRow {
    bool brgh;
    std::uint32_t oscillatorHz;
    std::uint32_t baud;
    std::uint32_t spbrg;
    Fraction rate;
    const char* errorPercent; // exact, to 3 places
};

// Rows of the data sheets' asynchronous baud-rate tables (KBAUD, % error,
// SPBRG value); their rounded figures in the comments.
const SheetRow kSheetRows[] = {
    // PIC18FXX2 (DS39564) Example 16-1: 16 MHz, 9600, BRGH 0: 9615, 0.16 %,
    // X = 25.
    {false, 16000000, 9600, 25, Fraction{false, 16000000, 1664}, "+0.160"},
    // Table "Baud rates for asynchronous mode (BRGH = 0)", F_OSC 40 MHz, of
    // the PIC18F2220 family (DS39599), the same 8-bit F_OSC / (64 (X + 1)).
    // 2.44, 1.73, 255.
    {false, 40000000, 2400, 255, Fraction{false, 40000000, 16384}, "+1.725"},
    // 9.62, 0.16, 64.
    {false, 40000000, 9600, 64, Fraction{false, 40000000, 4160}, "+0.160"},
    // 18.94, -1.36, 32.
    {false, 40000000, 19200, 32, Fraction{false, 40000000, 2112}, "-1.357"},
    // 39.06, 1.73, 15.
    {false, 40000000, 38400, 15, Fraction{false, 40000000, 1024}, "+1.725"},
    // 89.29, -6.99, 6: 104.17 (X = 5, +8.51) is further off.
    {false, 40000000, 96000, 6, Fraction{false, 40000000, 448}, "-6.994"},
    // 125.00, 8.51, 4.
    {false, 40000000, 115200, 4, Fraction{false, 125000, 1}, "+8.507"},
    // 208.33, -16.67, 2: 312.5 (X = 1) is +25 %.
    {false, 40000000, 250000, 2, Fraction{false, 40000000, 192}, "-16.667"},
    // 625.00, 0.00, 0: X = 0 is usable.
    {false, 40000000, 625000, 0, Fraction{false, 625000, 1}, "0.000"},
    // Table "Baud rates for asynchronous mode (BRGH = 1)" of the PIC16F870/871
    // (DS30569), rows at 20, 16, 10 and 4 MHz.
    // 9.615, 0.16, 129.
    {true, 20000000, 9600, 129, Fraction{false, 20000000, 2080}, "+0.160"},
    // 29.070, 0.94, 42.
    {true, 20000000, 28800, 42, Fraction{false, 20000000, 688}, "+0.937"},
    // 33.784, 0.55, 36.
    {true, 20000000, 33600, 36, Fraction{false, 20000000, 592}, "+0.547"},
    // 58.824, 2.13, 16: exactly +2.124 %.
    {true, 16000000, 57600, 16, Fraction{false, 16000000, 272}, "+2.124"},
    // 33.333, 0.79, 29 (the sign left off).
    {true, 16000000, 33600, 29, Fraction{false, 16000000, 480}, "-0.794"},
    // 2.441, 1.71, 255: exactly +1.725 %.
    {true, 10000000, 2400, 255, Fraction{false, 10000000, 4096}, "+1.725"},
    // 28.409, 1.36, 21.
    {true, 10000000, 28800, 21, Fraction{false, 10000000, 352}, "-1.357"},
    // 32.895, 2.10, 18.
    {true, 10000000, 33600, 18, Fraction{false, 10000000, 304}, "-2.099"},
    // 1.202, 0.17, 207: exactly +0.160 %.
    {true, 4000000, 1200, 207, Fraction{false, 4000000, 3328}, "+0.160"},
    // The table prints 27.798; X = 8 gives 27.778 (-3.55 %).
    {true, 4000000, 28800, 8, Fraction{false, 4000000, 144}, "-3.549"},
    // 35.714, 6.29, 6: 31.25 (X = 7) is -6.99 %.
    {true, 4000000, 33600, 6, Fraction{false, 4000000, 112}, "+6.293"},
    // 62.500, 8.51, 3.
    {true, 4000000, 57600, 3, Fraction{false, 62500, 1}, "+8.507"},
};

TEST(UsartBrghDivider, ReproducesTheDataSheetRows) {
    for (const SheetRow& row : kSheetRows) {
        SCOPED_TRACE(::testing::Message()
                     << "BRGH " << row.brgh << ", " << row.oscillatorHz << " Hz " << row.baud);
        const StepDivider divider = UsartBrghDivider(row.oscillatorHz, row.brgh);
        const BrgChoice chosen = ClosestBrgSetting(divider, row.baud);
        EXPECT_EQ(chosen.value, row.spbrg);
        EXPECT_EQ(Compare(chosen.rate, row.rate), 0) << Text(chosen.rate);
        EXPECT_EQ(Compare(BrgRate(divider, chosen.value), row.rate), 0);
        EXPECT_EQ(Text(RateErrorPercent(chosen.rate, row.baud)), row.errorPercent);
    }
}

// Rows of the same BRGH 1 table (DS30569) that truncate F_OSC / (16 rate) - 1
// where the next value is closer: the closest is kept.
TEST(UsartBrghDivider, TheClosestValueWhereTheTableTruncates) {
    struct Row {
        std::uint32_t oscillatorHz;
        std::uint32_t baud;
        std::uint32_t tableSpbrg;
        const char* tableError; // exact, of the table's value
        std::uint32_t spbrg;
        const char* errorPercent;
    };
    const Row rows[] = {
        // 59.524, 3.34, 20.
        {20000000, 57600, 20, "+3.340", 21, "-1.357"},
        // 29.412, 2.13, 33.
        {16000000, 28800, 33, "+2.124", 34, "-0.794"},
        // 19.531, 1.72, 31.
        {10000000, 19200, 31, "+1.725", 32, "-1.357"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(::testing::Message() << row.oscillatorHz << " Hz " << row.baud);
        const StepDivider divider = UsartBrghDivider(row.oscillatorHz, true);
        const BrgChoice chosen = ClosestBrgSetting(divider, row.baud);
        EXPECT_EQ(chosen.value, row.spbrg);
        EXPECT_EQ(Text(RateErrorPercent(chosen.rate, row.baud)), row.errorPercent);
        EXPECT_EQ(Text(RateErrorPercent(BrgRate(divider, row.tableSpbrg), row.baud)),
                  row.tableError);
    }
}

TEST(UsartSyncDivider, FourCyclesAStepInEightBits) {
    // 20 MHz / (4 * 5) = 1 MHz.
    const BrgChoice fast = ClosestBrgSetting(UsartSyncDivider(20000000), 1000000);
    EXPECT_EQ(fast.value, 4u);
    EXPECT_EQ(Compare(fast.rate, Fraction{false, 1000000, 1}), 0);
    // 5e6 / 256 = 19531.25 is as slow as 8 bits go.
    const BrgChoice slow = ClosestBrgSetting(UsartSyncDivider(20000000), 9600);
    EXPECT_EQ(slow.value, 255u);
    EXPECT_EQ(Compare(slow.rate, Fraction{false, 78125, 4}), 0);
}

// |F_OSC / (c (X + 1)) - baud| times c (X + 1).
UInt128 ScaledDistance(const StepDivider& divider, std::uint32_t baud, std::uint32_t x) {
    const UInt128 produced = UInt128{baud} * divider.cyclesPerStep * (x + 1);
    const UInt128 clock = divider.scaledClock;
    return produced > clock ? produced - clock : clock - produced;
}

TEST(UsartBrghDivider, NoValueIsCloserForRandomOscillatorsAndRates) {
    std::mt19937 random(20260317);
    std::uniform_int_distribution<std::uint32_t> oscillators(32768, 40000000);
    for (const bool brgh : {false, true}) {
        for (int round = 0; round < 400; ++round) {
            const std::uint32_t oscillatorHz = oscillators(random);
            // Rates spread evenly over the decades, 1 bit/s ... F_OSC / 16.
            const double decades = std::log10(oscillatorHz / 16.0);
            const auto baud = static_cast<std::uint32_t>(
                std::pow(10.0, std::uniform_real_distribution<double>(0.0, decades)(random)));
            SCOPED_TRACE(::testing::Message()
                         << "BRGH " << brgh << ", " << oscillatorHz << " Hz " << baud);
            const StepDivider divider = UsartBrghDivider(oscillatorHz, brgh);
            const std::uint32_t chosen = ClosestBrgSetting(divider, baud).value;
            ASSERT_LE(chosen, kLargestUsartSpbrg);
            for (std::uint32_t x = 0; x <= kLargestUsartSpbrg; ++x) {
                // Distances compared over the common denominator; a tie goes
                // to the slower, larger X.
                const UInt128 other = ScaledDistance(divider, baud, x) * (chosen + 1);
                const UInt128 mine = ScaledDistance(divider, baud, chosen) * (x + 1);
                EXPECT_TRUE(other > mine || (other == mine && x <= chosen)) << "X " << x;
            }
        }
    }
}

TEST(UsartBrghReceiverWindow, DerivedFromTheSamplingFigures) {
    struct Example {
        bool brgh;
        int frameBits;
        Fraction slowest;
        Fraction fastest;
    };
    const Example examples[] = {
        {false, 8, Fraction{false, 144, 151}, Fraction{false, 20, 19}},
        {false, 9, Fraction{false, 160, 167}, Fraction{false, 176, 168}},
        {true, 8, Fraction{false, 24, 25}, Fraction{false, 80, 77}},
        {true, 9, Fraction{false, 80, 83}, Fraction{false, 88, 85}},
    };
    for (const Example& example : examples) {
        SCOPED_TRACE(::testing::Message() << "BRGH " << example.brgh << ", " << example.frameBits);
        const ReceiverWindow window = UsartBrghReceiverWindow(example.frameBits, example.brgh);
        EXPECT_EQ(Compare(window.slowest, example.slowest), 0) << Text(window.slowest);
        EXPECT_EQ(Compare(window.fastest, example.fastest), 0) << Text(window.fastest);
    }
}

} // namespace
} // namespace ubrr
