#include "avr_families.h"
#include "clock_reach.h"
#include "receiver_tolerance.h"

#include <gtest/gtest.h>

namespace ubrr {
namespace {

TEST(ReachOfClock, FastestSlowestAndExactStandardRates) {
    struct Example {
        const char* name;
        const UsartFamily* family;
        std::uint32_t clockHz;
        std::size_t mode;
        const char* fastest;
        const char* slowest;
        std::vector<std::uint32_t> exact;
    };
    const Example examples[] = {
        // 16e6 / 16 ... 16e6 / (16 * 4096)
        {"classic 16 MHz",
         kClassic,
         16000000,
         kNormal,
         "1000000.000",
         "244.141",
         {250000, 500000, 1000000}},
        // 14745600 / 8 ... / (8 * 4096): every window rate divides 921600
        {"classic 14.7456 MHz double speed",
         kClassic,
         14745600,
         kDouble,
         "1843200.000",
         "450.000",
         {600, 1200, 2400, 4800, 9600, 14400, 19200, 28800, 38400, 57600, 76800, 115200, 230400}},
        // 64 * 20e6 / (16 * 64) ... 64 * 20e6 / (16 * 65535)
        {"baud16 CLK_PER 20 MHz",
         kBaud16,
         20000000,
         kNormal,
         "1250000.000",
         "1220.722",
         {250000, 500000, 1000000}},
        // 32e6 / 16 ... 32e6 / (2^7 * 16 * 4096)
        {"xmega 32 MHz",
         kXmega,
         32000000,
         kNormal,
         "2000000.000",
         "3.815",
         {250000, 500000, 1000000}},
    };
    for (const auto& example : examples) {
        SCOPED_TRACE(example.name);
        const ClockReach reach =
            ReachOfClock(*example.family, example.clockHz, example.mode, kDefaultFrameBits);
        EXPECT_EQ(FixedPointText(reach.fastest, 3, '.'), example.fastest);
        EXPECT_EQ(FixedPointText(reach.slowest, 3, '.'), example.slowest);
        EXPECT_EQ(reach.exactStandardRates, example.exact);
    }
}

// Both ends count, and any mode: at 16 MHz the classic UBRR reaches 244.141
// bit/s in normal speed, not 244, and 2000000 only in double speed.
TEST(ReachesRate, BetweenTheSlowestAndTheFastestOfSomeMode) {
    const struct {
        std::uint32_t baud;
        bool reached;
    } cases[] = {{244, false}, {245, true}, {1000000, true}, {2000000, true}, {2000001, false}};
    for (const auto& c : cases) {
        EXPECT_EQ(ReachesRate(*kClassic, 16000000, c.baud), c.reached) << c.baud;
    }
}

} // namespace
} // namespace ubrr
