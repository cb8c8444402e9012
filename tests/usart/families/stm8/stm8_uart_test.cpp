#include "clock_reach.h"
#include "program_families.h"
#include "rate_error.h"
#include "stm8_uart.h"

#include <gtest/gtest.h>

namespace ubrr {
namespace {

std::string Text(const Fraction& value, int places) {
    return FixedPointText(value, places, '.', true);
}

struct ManualRow {
    std::uint32_t clockHz;
    std::uint32_t baud;
    std::uint32_t uartDiv;
    std::uint32_t brr1;
    std::uint32_t brr2;
    const char* errorPercent; // exact, to the table's 3 places
};

// RM0016 (Rev 8) Table 54, "Baud rate programming and error calculation",
// the rows at fMASTER 10 MHz and 16 MHz, and 22.3.4's example (10 MHz,
// 9600). Every UART_DIV, BRR1 and BRR2 is the nearest, as exact here, but
// the table's printed figures are not all right:
//  - 16 MHz, 9600 gives UART_DIV 0x0693 beside BRR1 0x68 and BRR2 0x03,
//    which are 0x0683 (1667), the nearest; 0x0693 would be 9507 bit/s;
//  - every error is printed negative, also where the rate is fast: 10 MHz,
//    230400 is +0.937 %, 16 MHz 19200 +0.040 % and 230400 +0.644 %;
//  - the 10 MHz errors of 57600, 115200 (-0.224 %) and 460800 (-1.358 %)
//    are worked from the rounded rates; exactly they are -0.223 % and
//    -1.357 %.
const ManualRow kManualRows[] = {
    {10000000, 2400, 0x1047, 0x04, 0x17, "-0.008"},
    {10000000, 9600, 0x0412, 0x41, 0x02, "-0.032"},
    {10000000, 19200, 0x0209, 0x20, 0x09, "-0.032"},
    {10000000, 57600, 0x00AE, 0x0A, 0x0E, "-0.223"},
    {10000000, 115200, 0x0057, 0x05, 0x07, "-0.223"},
    {10000000, 230400, 0x002B, 0x02, 0x0B, "+0.937"},
    {10000000, 460800, 0x0016, 0x01, 0x06, "-1.357"},
    {16000000, 2400, 0x1A0B, 0xA0, 0x1B, "-0.005"},
    {16000000, 9600, 0x0683, 0x68, 0x03, "-0.020"},
    {16000000, 19200, 0x0341, 0x34, 0x01, "+0.040"},
    {16000000, 57600, 0x0116, 0x11, 0x06, "-0.080"},
    {16000000, 115200, 0x008B, 0x08, 0x0B, "-0.080"},
    {16000000, 230400, 0x0045, 0x04, 0x05, "+0.644"},
};

TEST(ClosestStm8UartDiv, ReproducesTheManualsTable) {
    const UsartFamily& stm8 = *ProgramFamilies().find("stm8");
    for (const ManualRow& row : kManualRows) {
        SCOPED_TRACE(::testing::Message() << row.clockHz << " Hz " << row.baud);
        EXPECT_EQ(ClosestStm8UartDiv(row.clockHz, row.baud), row.uartDiv);
        const Stm8BaudRegisters registers = Stm8BaudRegistersOf(row.uartDiv);
        EXPECT_EQ(registers.brr1, row.brr1);
        EXPECT_EQ(registers.brr2, row.brr2);
        const Fraction rate = Stm8UartRate(row.clockHz, row.uartDiv);
        EXPECT_EQ(Compare(rate, Fraction{false, row.clockHz, row.uartDiv}), 0) << Text(rate, 3);
        EXPECT_EQ(Text(RateErrorPercent(rate, row.baud), 3), row.errorPercent);
        const UsartSetting best = stm8.bestSetting(row.clockHz, row.baud, 0, 8);
        EXPECT_EQ(best.fields[0], row.uartDiv);
        EXPECT_EQ(Compare(best.actualRate, rate), 0);
    }
}

// Figure 118 read back: BRR2[7:4] is UART_DIV[15:12], BRR1 UART_DIV[11:4],
// BRR2[3:0] UART_DIV[3:0], for every value the registers hold.
TEST(Stm8BaudRegisters, EveryValueReadsBack) {
    for (std::uint32_t uartDiv = 0; uartDiv <= kLargestStm8UartDiv; ++uartDiv) {
        const Stm8BaudRegisters registers = Stm8BaudRegistersOf(uartDiv);
        ASSERT_LE(registers.brr1, 0xFFu);
        ASSERT_LE(registers.brr2, 0xFFu);
        ASSERT_EQ((registers.brr2 >> 4) << 12 | registers.brr1 << 4 | (registers.brr2 & 0xF),
                  uartDiv);
    }
}

// The ends: UART_DIV 16 is fMASTER / 16, the fastest; 65535 the slowest.
TEST(ClosestStm8UartDiv, DividerEnds) {
    EXPECT_EQ(ClosestStm8UartDiv(16000000, 1000000), 16u);
    EXPECT_EQ(ClosestStm8UartDiv(16000000, 2000000), 16u);
    EXPECT_EQ(ClosestStm8UartDiv(16000000, 100), 65535u);
    const ClockReach reach = ReachOfClock(*ProgramFamilies().find("stm8s103"), 16000000, 0, 8);
    EXPECT_EQ(Compare(reach.fastest, Fraction{false, 1000000, 1}), 0);
    EXPECT_EQ(Compare(reach.slowest, Fraction{false, 16000000, 65535}), 0);
    const UsartFamily& stm8 = *ProgramFamilies().find("stm8");
    EXPECT_EQ(stm8.checkSetting(UsartSetting{{15}, {}}, 0, 8).kind,
              SettingProblem::Kind::BelowSmallest);
    EXPECT_EQ(stm8.checkSetting(UsartSetting{{16}, {}}, 0, 8).kind, SettingProblem::Kind::None);
    EXPECT_EQ(stm8.checkSetting(UsartSetting{{65536}, {}}, 0, 8).kind,
              SettingProblem::Kind::AboveLargest);
}

// The tolerance by the M bit and UART_DIV[3:0]; the UART has 8 or 9 bits.
TEST(Stm8UartTolerancePercent, ByWordAndLowNibble) {
    struct Example {
        int wordBits;
        std::uint32_t uartDiv;
        const char* percent; // none: no row
    };
    const Example examples[] = {
        {8, 0x0680, "3.750"}, {8, 0x0683, "3.330"}, {9, 0x0040, "3.410"},
        {9, 0x008B, "3.030"}, {7, 0x0680, nullptr}, {10, 0x0680, nullptr},
    };
    for (const Example& example : examples) {
        SCOPED_TRACE(::testing::Message() << example.wordBits << " bits " << example.uartDiv);
        const std::optional<Fraction> percent =
            Stm8UartTolerancePercent(example.wordBits, example.uartDiv);
        ASSERT_EQ(percent.has_value(), example.percent != nullptr);
        if (percent) {
            EXPECT_EQ(FixedPointText(*percent, 3, '.'), example.percent);
        }
    }
    const std::optional<ReceiverWindow> window = Stm8UartReceiverWindow(8, 0x0680);
    ASSERT_TRUE(window);
    EXPECT_EQ(Compare(window->slowest, Fraction{false, 77, 80}), 0);
    EXPECT_EQ(Compare(window->fastest, Fraction{false, 83, 80}), 0);
}

} // namespace
} // namespace ubrr
