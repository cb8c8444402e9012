#include "pic_uart.h"
#include "rate_error.h"

#include <gtest/gtest.h>

namespace ubrr {
namespace {

TEST(PicUartDivider, NormalAndHighRate) {
    struct Example {
        bool highRate;
        std::uint32_t oscillatorHz;
        std::uint32_t baud;
        std::uint32_t uxbrg;
        Fraction rate;
        const char* errorPercent;
    };
    const Example examples[] = {
        // 64e6 / (16 * 115200) = 34.72 steps: 35 gives -0.794 %, 34 +2.124 %.
        {false, 64000000, 115200, 34, Fraction{false, 64000000, 560}, "-0.794"},
        // 64e6 / (4 * 115200) = 138.89 steps.
        {true, 64000000, 115200, 138, Fraction{false, 64000000, 556}, "-0.080"},
        // The fastest: F_OSC / 4.
        {true, 64000000, 20000000, 0, Fraction{false, 16000000, 1}, "-20.000"},
        // The slowest: 16e6 / (16 * 65536) = 15.26 bit/s.
        {false, 16000000, 10, 65535, Fraction{false, 16000000, 1048576}, "+52.588"},
    };
    for (const Example& example : examples) {
        SCOPED_TRACE(::testing::Message() << "BRGS " << example.highRate << ", "
                                          << example.oscillatorHz << " Hz " << example.baud);
        const StepDivider divider = PicUartDivider(example.oscillatorHz, example.highRate);
        const BrgChoice chosen = ClosestBrgSetting(divider, example.baud);
        EXPECT_EQ(chosen.value, example.uxbrg);
        EXPECT_EQ(Compare(chosen.rate, example.rate), 0);
        EXPECT_EQ(FixedPointText(RateErrorPercent(chosen.rate, example.baud), 3, '.', true),
                  example.errorPercent);
    }
}

TEST(PicUartReceiverWindow, TheHighRatesSingleSampleNarrowsTheFastSide) {
    const ReceiverWindow normal = PicUartReceiverWindow(8, false);
    EXPECT_EQ(Compare(normal.slowest, Fraction{false, 18, 19}), 0);
    EXPECT_EQ(Compare(normal.fastest, Fraction{false, 160, 153}), 0);
    const ReceiverWindow high = PicUartReceiverWindow(8, true);
    EXPECT_EQ(Compare(high.slowest, Fraction{false, 18, 19}), 0);
    EXPECT_EQ(Compare(high.fastest, Fraction{false, 40, 39}), 0);
    // 9 bits at the high rate: 40/42 ... 44/43.
    const ReceiverWindow nine = PicUartReceiverWindow(9, true);
    EXPECT_EQ(Compare(nine.slowest, Fraction{false, 20, 21}), 0);
    EXPECT_EQ(Compare(nine.fastest, Fraction{false, 44, 43}), 0);
}

} // namespace
} // namespace ubrr
