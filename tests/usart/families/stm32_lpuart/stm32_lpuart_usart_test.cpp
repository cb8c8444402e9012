#include "clock_reach.h"
#include "rate_error.h"
#include "stm32_lpuart_usart.h"
#include "program_families.h"

#include <gtest/gtest.h>
#include <random>

namespace ubrr {
namespace {

Fraction Rate(std::uint32_t clockHz, std::uint32_t brr) {
    return Fraction{false, UInt128{clockHz} * 256, brr};
}

struct ManualRow {
    std::uint32_t clockHz;
    std::uint32_t baud;
    std::uint32_t manualBrr;
    const char* manualActual; // as printed, '.' for the decimal mark
    int places;
    std::uint32_t closestBrr;
};

// RM0399 Rev 4, 52.4.7, Tables 428 (32.768 kHz) and 429 (100 MHz); RM0444
// (G0) prints the same rows. The tables round 256 f_CK / rate down, so where
// its fraction is above one half the closest value is one more: 32768 Hz,
// 1200 bit/s, 6990.50...: 0x1B4E gives +0.0072 %, 0x1B4F -0.0070 %.
const ManualRow kManualRows[] = {
    {32768, 300, 0x6D3A, "300", 0, 0x6D3A},
    {32768, 600, 0x369D, "600", 0, 0x369D},
    {32768, 1200, 0x1B4E, "1200.087", 3, 0x1B4F},
    {32768, 2400, 0xDA7, "2400.17", 2, 0xDA7},
    {32768, 4800, 0x6D3, "4801.72", 2, 0x6D4},
    {32768, 9600, 0x369, "9608.94", 2, 0x36A},
    {100000000, 38400, 0xA2C2A, "38400.04", 2, 0xA2C2B},
    {100000000, 57600, 0x6C81C, "57600.06", 2, 0x6C81C},
    {100000000, 115200, 0x3640E, "115200.12", 2, 0x3640E},
    {100000000, 230400, 0x1B207, "230400.23", 2, 0x1B207},
    {100000000, 460800, 0xD903, "460804.61", 2, 0xD904},
    {100000000, 921600, 0x6C81, "921625.81", 2, 0x6C82},
    {100000000, 4000000, 0x1900, "4000000.00", 2, 0x1900},
    {100000000, 10000000, 0xA00, "10000000.00", 2, 0xA00},
    {100000000, 20000000, 0x500, "20000000.00", 2, 0x500},
    // Desired 33000 kbit/s in RM0399, 30000 in RM0444 Rev 5; the printed
    // error, 0.1 %, belongs to 33000 (exactly +0.0977 %).
    {100000000, 33000000, 0x307, "33032258.06", 2, 0x308},
};

TEST(LpuartRate, DecodesTheManualsRows) {
    for (const ManualRow& row : kManualRows) {
        SCOPED_TRACE(::testing::Message() << row.clockHz << " Hz, " << row.baud << " bit/s");
        const std::optional<Fraction> rate = LpuartRate(row.clockHz, row.manualBrr);
        ASSERT_TRUE(rate.has_value());
        EXPECT_EQ(Compare(*rate, Rate(row.clockHz, row.manualBrr)), 0);
        EXPECT_EQ(FixedPointText(*rate, row.places, '.'), row.manualActual);
    }
}

TEST(ClosestLpuartSetting, TakesTheClosestWhereTheManualRoundsDown) {
    for (const ManualRow& row : kManualRows) {
        SCOPED_TRACE(::testing::Message() << row.clockHz << " Hz, " << row.baud << " bit/s");
        const LpuartChoice chosen = ClosestLpuartSetting(row.clockHz, row.baud);
        EXPECT_EQ(chosen.brr, row.closestBrr);
        EXPECT_EQ(Compare(chosen.rate, Rate(row.clockHz, row.closestBrr)), 0);
        if (chosen.brr != row.manualBrr) {
            EXPECT_LT(
                CompareMagnitudes(RateErrorPercent(chosen.rate, row.baud),
                                  RateErrorPercent(Rate(row.clockHz, row.manualBrr), row.baud)),
                0);
        }
    }
}

TEST(ClosestLpuartSetting, RatesBeyondTheRegisterTakeItsEnds) {
    // 100 MHz: at most 25600000000/768 (33.3 Mbit/s), at least /1048575.
    EXPECT_EQ(ClosestLpuartSetting(100000000, 50000000).brr, kSmallestLpuartBrr);
    EXPECT_EQ(ClosestLpuartSetting(100000000, 1000).brr, kLargestLpuartBrr);
    // 32768 Hz: 11000 bit/s is above 32768 / 3, so 0x300.
    EXPECT_EQ(ClosestLpuartSetting(32768, 11000).brr, kSmallestLpuartBrr);
}

TEST(ClosestLpuartSetting, EquallyCloseRatesTakeTheSlower) {
    // 8184 Hz: 256 f = 2095104, BRR 1023 gives 2048 bit/s, 1024 gives 2046.
    const LpuartChoice chosen = ClosestLpuartSetting(8184, 2047);
    EXPECT_EQ(chosen.brr, 1024u);
    EXPECT_EQ(Compare(chosen.rate, Fraction{false, 2046, 1}), 0);
}

// The rate falls as BRR grows, so the closest value has no closer neighbour.
TEST(ClosestLpuartSetting, NoNeighbourIsCloser) {
    std::mt19937 random(20261215);
    std::uniform_int_distribution<std::uint32_t> clocks(32768, 200000000);
    for (int trial = 0; trial < 200; ++trial) {
        const std::uint32_t clockHz = clocks(random);
        std::uniform_int_distribution<std::uint32_t> rates(clockHz / 4096 + 1, clockHz / 3);
        const std::uint32_t baud = rates(random);
        SCOPED_TRACE(::testing::Message() << clockHz << " Hz, " << baud << " bit/s");
        const LpuartChoice chosen = ClosestLpuartSetting(clockHz, baud);
        ASSERT_EQ(CheckLpuartBrr(chosen.brr), LpuartBrrFault::None);
        const Fraction chosenError = RateErrorPercent(chosen.rate, baud);
        for (const std::uint32_t neighbour : {chosen.brr - 1, chosen.brr + 1}) {
            const std::optional<Fraction> rate = LpuartRate(clockHz, neighbour);
            if (!rate) {
                continue;
            }
            const int closer = CompareMagnitudes(RateErrorPercent(*rate, baud), chosenError);
            EXPECT_TRUE(closer > 0 || (closer == 0 && neighbour < chosen.brr))
                << "BRR 0x" << std::hex << neighbour << " beats 0x" << chosen.brr;
        }
    }
}

TEST(CheckLpuartBrr, FromHex300To20Bits) {
    EXPECT_EQ(CheckLpuartBrr(0), LpuartBrrFault::Below0x300);
    EXPECT_EQ(CheckLpuartBrr(0x2FF), LpuartBrrFault::Below0x300);
    EXPECT_EQ(CheckLpuartBrr(0x300), LpuartBrrFault::None);
    EXPECT_EQ(CheckLpuartBrr(0xFFFFF), LpuartBrrFault::None);
    EXPECT_EQ(CheckLpuartBrr(0x100000), LpuartBrrFault::WiderThan20);
    EXPECT_FALSE(LpuartRate(100000000, 0x2FF).has_value());
    EXPECT_FALSE(LpuartRate(100000000, 0x100000).has_value());
}

TEST(LpuartReach, RegisterEndsAndExactRates) {
    const UsartFamily& lpuart = *ProgramFamilies().find("stm32-lpuart");
    const ClockReach reach = ReachOfClock(lpuart, 100000000, 0, 8);
    EXPECT_EQ(Compare(reach.fastest, Rate(100000000, 0x300)), 0);
    EXPECT_EQ(Compare(reach.slowest, Rate(100000000, 0xFFFFF)), 0);
    EXPECT_TRUE(GivesExactly(lpuart, 100000000, 4000000, 0, 8));
    EXPECT_FALSE(GivesExactly(lpuart, 100000000, 38400, 0, 8));
    EXPECT_FALSE(GivesExactly(lpuart, 32768, 300, 0, 8));
    // 32768 * 256 / 9600 is not whole, 32768 * 256 / 8192 is (1024).
    EXPECT_TRUE(GivesExactly(lpuart, 32768, 8192, 0, 8));
}

struct ToleranceCell {
    int wordBits;
    LpuartStopBits stopBits;
    std::uint32_t brr;
    std::uint64_t thousandthsOfPercent;
};

constexpr LpuartStopBits kOneStop = LpuartStopBits::One;
constexpr LpuartStopBits kTwoStops = LpuartStopBits::Two;

// RM0399 Table 430 (RM0456 Table 691), each column's ends; 1024 and 2048
// fall between the printed columns and take the one below.
const ToleranceCell kToleranceCells[] = {
    {8, kOneStop, 0x300, 1820}, {8, kOneStop, 1024, 1820},    {8, kOneStop, 1025, 2560},
    {8, kOneStop, 2048, 2560},  {8, kOneStop, 2049, 3900},    {8, kOneStop, 4095, 3900},
    {8, kOneStop, 4096, 4420},  {8, kOneStop, 0xFFFFF, 4420}, {9, kOneStop, 800, 1690},
    {9, kOneStop, 1500, 2330},  {9, kOneStop, 3000, 2530},    {9, kOneStop, 5000, 4140},
    {7, kOneStop, 800, 2080},   {7, kOneStop, 1500, 2860},    {7, kOneStop, 3000, 4350},
    {7, kOneStop, 5000, 4420},  {8, kTwoStops, 800, 2080},    {8, kTwoStops, 1500, 2860},
    {8, kTwoStops, 3000, 4350}, {8, kTwoStops, 5000, 4420},   {9, kTwoStops, 800, 1820},
    {9, kTwoStops, 1500, 2560}, {9, kTwoStops, 3000, 3900},   {9, kTwoStops, 5000, 4420},
    {7, kTwoStops, 800, 2340},  {7, kTwoStops, 1500, 3230},   {7, kTwoStops, 4095, 4920},
    {7, kTwoStops, 4096, 4420},
};

TEST(LpuartTolerance, PublishedTableAsPrinted) {
    for (const ToleranceCell& cell : kToleranceCells) {
        SCOPED_TRACE(::testing::Message()
                     << cell.wordBits << " bits, " << (cell.stopBits == kOneStop ? 1 : 2)
                     << " stop bits, BRR " << cell.brr);
        const std::optional<Fraction> percent =
            LpuartTolerancePercent(cell.wordBits, cell.stopBits, cell.brr);
        ASSERT_TRUE(percent.has_value());
        EXPECT_EQ(Compare(*percent, Fraction{false, cell.thousandthsOfPercent, 1000}), 0);
    }
}

TEST(LpuartTolerance, WindowAroundOne) {
    // 4.42 %: 0.9558 ... 1.0442.
    const std::optional<ReceiverWindow> window = LpuartReceiverWindow(8, kOneStop, 0x1000);
    ASSERT_TRUE(window.has_value());
    EXPECT_EQ(Compare(window->slowest, Fraction{false, 9558, 10000}), 0);
    EXPECT_EQ(Compare(window->fastest, Fraction{false, 10442, 10000}), 0);
}

TEST(LpuartTolerance, NoFigureForWordLengthsTheTableLacks) {
    for (const int wordBits : {5, 6, 10}) {
        EXPECT_FALSE(LpuartTolerancePercent(wordBits, kOneStop, 0x1000).has_value());
        EXPECT_FALSE(LpuartReceiverWindow(wordBits, kTwoStops, 0x1000).has_value());
    }
}

} // namespace
} // namespace ubrr
