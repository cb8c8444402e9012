#include "clock_reach.h"
#include "esp32_uart.h"
#include "rate_error.h"
#include "program_families.h"

#include <gtest/gtest.h>

namespace ubrr {
namespace {

std::string Text(const Fraction& value) {
    return FixedPointText(value, 3, '.', true);
}

struct Row {
    const char* name;
    std::uint32_t clockHz;
    std::uint32_t baud;
    std::uint32_t clkdiv;
    std::uint32_t frag;
    Fraction rate;
    const char* errorPercent; // exact, to 3 places
    std::uint32_t registerWord;
};

// rate = 16 f / (16 UART_CLKDIV + UART_CLKDIV_FRAG), the sixteenths nearest
// 16 f / rate; APB_CLK 80 MHz or REF_TICK 1 MHz.
const Row kRows[] = {
    // 1280000000 / 115200 = 11111.1: 694 * 16 + 7, 115201.152 bit/s.
    {"APB 80 MHz, 115200", 80000000, 115200, 694, 7, Fraction{false, 1280000000, 11111}, "+0.001",
     0x007002B6},
    // 133333.3 sixteenths: 8333 * 16 + 5, 9600.024 bit/s.
    {"APB 80 MHz, 9600", 80000000, 9600, 8333, 5, Fraction{false, 1280000000, 133333}, "0.000",
     0x0050208D},
    // 256 sixteenths, a whole divider of 16.
    {"APB 80 MHz, 5 Mbit/s", 80000000, 5000000, 16, 0, Fraction{false, 5000000, 1}, "0.000",
     0x00000010},
    // 1666.7 sixteenths: 104 * 16 + 3 gives 9598.080 bit/s.
    {"REF_TICK 1 MHz, 9600", 1000000, 9600, 104, 3, Fraction{false, 16000000, 1667}, "-0.020",
     0x00300068},
    // Espressif's forum answer for 115555 bit/s works with 8 MHz: 1107.698
    // sixteenths, 1108 taken, 115523 bit/s.
    {"8 MHz, 115555", 8000000, 115555, 69, 4, Fraction{false, 128000000, 1108}, "-0.027",
     0x00400045},
    // Faster than the clock: UART_CLKDIV 1 is the smallest divider.
    {"faster than f", 80000000, 100000000, 1, 0, Fraction{false, 80000000, 1}, "-20.000",
     0x00000001},
    // 1280000000 / 16777215 = 76.294 bit/s is the slowest.
    {"slower than the largest divider", 80000000, 50, 1048575, 15,
     Fraction{false, 1280000000, 16777215}, "+52.588", 0x00FFFFFF},
};

TEST(ClosestEsp32Setting, NearestSixteenthsAndTheirRegisterWord) {
    for (const Row& row : kRows) {
        SCOPED_TRACE(row.name);
        const SplitChoice chosen = ClosestEsp32Setting(row.clockHz, row.baud, kEsp32ClkdivBits);
        EXPECT_EQ(chosen.setting.whole, row.clkdiv);
        EXPECT_EQ(chosen.setting.fraction, row.frag);
        EXPECT_EQ(Compare(chosen.rate, row.rate), 0) << Text(chosen.rate);
        EXPECT_EQ(Compare(Esp32Rate(row.clockHz, chosen.setting, kEsp32ClkdivBits), row.rate), 0);
        EXPECT_EQ(Text(RateErrorPercent(chosen.rate, row.baud)), row.errorPercent);
        EXPECT_EQ(Esp32ClkdivRegister(chosen.setting), row.registerWord);
    }
}

// UART_CLKDIV is 20 bits wide on the ESP32, 12 on the later series.
TEST(Esp32Family, FieldRanges) {
    struct Example {
        const char* family;
        std::int64_t clkdiv;
        std::int64_t frag;
        SettingProblem::Kind kind;
        std::size_t field;
    };
    const Example examples[] = {
        {"esp32", 0, 0, SettingProblem::Kind::BelowSmallest, 0},
        {"esp32", 0, 15, SettingProblem::Kind::BelowSmallest, 0},
        {"esp32", 1, 0, SettingProblem::Kind::None, 0},
        {"esp32", 1, 15, SettingProblem::Kind::None, 0},
        {"esp32", 1, 16, SettingProblem::Kind::AboveLargest, 1},
        {"esp32", 1048575, 15, SettingProblem::Kind::None, 0},
        {"esp32", 1048576, 0, SettingProblem::Kind::AboveLargest, 0},
        {"esp32c3", 0, 15, SettingProblem::Kind::BelowSmallest, 0},
        {"esp32c3", 4095, 15, SettingProblem::Kind::None, 0},
        {"esp32s3", 4096, 0, SettingProblem::Kind::AboveLargest, 0},
    };
    for (const Example& example : examples) {
        SCOPED_TRACE(::testing::Message()
                     << example.family << " " << example.clkdiv << " " << example.frag);
        const UsartFamily& family = *ProgramFamilies().find(example.family);
        const SettingProblem problem =
            family.checkSetting(UsartSetting{{example.clkdiv, example.frag}, {}}, 0, 8);
        EXPECT_EQ(problem.kind, example.kind);
        if (example.kind != SettingProblem::Kind::None) {
            EXPECT_EQ(problem.field, example.field);
        }
    }
}

// The later series' 12-bit UART_CLKDIV: 80 MHz reaches down to
// 1280000000 / 65535 = 19531.548 bit/s, so 9600 bit/s needs the
// pre-divider in front of it.
TEST(Esp32LaterFamily, NarrowerDivider) {
    const UsartFamily& later = *ProgramFamilies().find("esp32c3");
    const ClockReach reach = ReachOfClock(later, 80000000, 0, 8);
    EXPECT_EQ(Compare(reach.slowest, Fraction{false, 1280000000, 65535}), 0);
    const UsartSetting fast = later.bestSetting(80000000, 115200, 0, 8);
    EXPECT_EQ(fast.fields[0], 694);
    EXPECT_EQ(fast.fields[1], 7);
    const UsartSetting slow = later.bestSetting(80000000, 9600, 0, 8);
    EXPECT_EQ(slow.fields[0], 4095);
    EXPECT_EQ(slow.fields[1], 15);
}

TEST(Esp32Family, ReachAndExactRates) {
    const UsartFamily& esp32 = *ProgramFamilies().find("esp32s2");
    EXPECT_EQ(esp32.facts().keyword, "esp32");
    const ClockReach reach = ReachOfClock(esp32, 80000000, 0, 8);
    EXPECT_EQ(Compare(reach.fastest, Fraction{false, 80000000, 1}), 0);
    EXPECT_EQ(Compare(reach.slowest, Fraction{false, 1280000000, 16777215}), 0);
    struct Example {
        std::uint32_t clockHz;
        std::uint32_t baud;
        bool exact;
    };
    const Example examples[] = {
        {80000000, 250000, true},
        {80000000, 115200, false},
        // 14.7456 MHz / 115200 = 128, a whole UART_CLKDIV.
        {14745600, 115200, true},
        // 1 MHz / 9600 = 104 + 2.667/16: no sixteenth hits it.
        {1000000, 9600, false},
        // 80 MHz / 3200 = 25000 + 0/16, but 80 MHz / 76 is beyond the
        // largest divider 1048575 + 15/16.
        {80000000, 3200, true},
        {80000000, 76, false},
    };
    for (const Example& example : examples) {
        SCOPED_TRACE(::testing::Message() << example.clockHz << " Hz " << example.baud);
        EXPECT_EQ(GivesExactly(esp32, example.clockHz, example.baud, 0, 8), example.exact);
    }
}

} // namespace
} // namespace ubrr
