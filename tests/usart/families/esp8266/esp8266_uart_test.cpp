#include "clock_reach.h"
#include "esp8266_uart.h"
#include "program_families.h"
#include "rate_error.h"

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
    Fraction rate;
    const char* errorPercent; // exact, to 3 places
};

// rate = f / UART_CLKDIV, the whole UART_CLKDIV whose rate is nearest;
// Espressif's register description of UART_CLKDIV, f being APB 80 MHz.
const Row kRows[] = {
    // 80000000 / 115200 = 694.4: 115273.775 bit/s.
    {"APB 80 MHz, 115200", 80000000, 115200, 694, Fraction{false, 80000000, 694}, "+0.064"},
    // The 74880 bit/s of the boot messages: 115200 set for a 40 MHz crystal
    // (an 80 MHz clock) run on a 26 MHz one, 115200 * 26/40 = 74880. At
    // 80 MHz * 26/40 = 52 MHz the same 694.4 cycles a bit give UART_CLKDIV
    // 694 again, 74927.954 bit/s.
    {"52 MHz, 74880", 52000000, 74880, 694, Fraction{false, 52000000, 694}, "+0.064"},
    // 8333.3 cycles: 9600.384 bit/s.
    {"APB 80 MHz, 9600", 80000000, 9600, 8333, Fraction{false, 80000000, 8333}, "+0.004"},
    // 225.7 cycles: 226 gives 115044.248 bit/s.
    {"26 MHz, 115200", 26000000, 115200, 226, Fraction{false, 26000000, 226}, "-0.135"},
    // 2.45 cycles a bit: 2 would give 40000000 (+22.5 %), 3 gives
    // 26666666.667 (-18.333 %), nearer in rate though not in cycles.
    {"nearest in rate", 80000000, 32653061, 3, Fraction{false, 80000000, 3}, "-18.333"},
    // 1200000 / 2 and 1200000 / 3 are 100000 bit/s off either way: the
    // slower is taken.
    {"equally far off", 1200000, 500000, 3, Fraction{false, 400000, 1}, "-20.000"},
    // Faster than the clock: UART_CLKDIV 1 is the smallest divider.
    {"faster than f", 80000000, 100000000, 1, Fraction{false, 80000000, 1}, "-20.000"},
    // 80000000 / 1048575 = 76.294 bit/s is the slowest.
    {"slower than the largest divider", 80000000, 50, 1048575, Fraction{false, 80000000, 1048575},
     "+52.588"},
};

TEST(ClosestEsp8266Clkdiv, NearestRateAndItsWholeDivider) {
    const UsartFamily& esp8266 = *ProgramFamilies().find("esp8266");
    for (const Row& row : kRows) {
        SCOPED_TRACE(row.name);
        const std::uint32_t clkdiv = ClosestEsp8266Clkdiv(row.clockHz, row.baud);
        EXPECT_EQ(clkdiv, row.clkdiv);
        const Fraction rate = Esp8266Rate(row.clockHz, clkdiv);
        EXPECT_EQ(Compare(rate, row.rate), 0) << Text(rate);
        EXPECT_EQ(Text(RateErrorPercent(rate, row.baud)), row.errorPercent);
        // The family's own choice is the same setting with the same rate.
        const UsartSetting best = esp8266.bestSetting(row.clockHz, row.baud, 0, 8);
        EXPECT_EQ(best.fields[0], row.clkdiv);
        EXPECT_EQ(Compare(best.actualRate, row.rate), 0) << Text(best.actualRate);
    }
}

// UART_CLKDIV is bits 19:0; 0 divides by nothing.
TEST(Esp8266Family, FieldRange) {
    struct Example {
        std::int64_t clkdiv;
        SettingProblem::Kind kind;
    };
    const Example examples[] = {
        {0, SettingProblem::Kind::BelowSmallest},
        {1, SettingProblem::Kind::None},
        {1048575, SettingProblem::Kind::None},
        {1048576, SettingProblem::Kind::AboveLargest},
    };
    const UsartFamily& esp8266 = *ProgramFamilies().find("esp8285");
    EXPECT_EQ(esp8266.facts().keyword, "esp8266");
    for (const Example& example : examples) {
        SCOPED_TRACE(example.clkdiv);
        const SettingProblem problem =
            esp8266.checkSetting(UsartSetting{{example.clkdiv}, {}}, 0, 8);
        EXPECT_EQ(problem.kind, example.kind);
        EXPECT_EQ(problem.field, 0u);
    }
}

TEST(Esp8266Family, ReachAndExactRates) {
    const UsartFamily& esp8266 = *ProgramFamilies().find("esp8266");
    const ClockReach reach = ReachOfClock(esp8266, 80000000, 0, 8);
    EXPECT_EQ(Compare(reach.fastest, Fraction{false, 80000000, 1}), 0);
    EXPECT_EQ(Compare(reach.slowest, Fraction{false, 80000000, 1048575}), 0);
    struct Example {
        std::uint32_t clockHz;
        std::uint32_t baud;
        bool exact;
    };
    const Example examples[] = {
        {80000000, 250000, true},
        // 694.4 cycles, and no fraction to make up the rest, as the ESP32's
        // UART_CLKDIV_FRAG would.
        {80000000, 115200, false},
        {14745600, 115200, true},
        // 80 MHz / 100 = 800000 cycles, within 20 bits; 80 MHz / 76 is
        // beyond 1048575.
        {80000000, 100, true},
        {80000000, 76, false},
    };
    for (const Example& example : examples) {
        SCOPED_TRACE(::testing::Message() << example.clockHz << " Hz " << example.baud);
        EXPECT_EQ(GivesExactly(esp8266, example.clockHz, example.baud, 0, 8), example.exact);
    }
}

} // namespace
} // namespace ubrr
