#include "avr_receiver.h"
#include "fraction.h"
#include "receiver_window.h"

#include <gtest/gtest.h>

namespace ubrr {
namespace {

TEST(AvrReceiverWindow, ClassicSamplingForEveryFrameSize) {
    struct Example {
        int frameBits;
        SpeedMode mode;
        const char* slowest;
        const char* fastest;
    };
    // (D+1)S / (S-1 + DS + SF) and (D+2)S / ((D+1)S + SM).
    const Example examples[] = {
        {5, SpeedMode::Normal, "+0.93204", "+1.06667"},  // 96/103, 16/15
        {8, SpeedMode::Normal, "+0.95364", "+1.04575"},  // 144/151, 160/153
        {8, SpeedMode::Double, "+0.96000", "+1.03896"},  // 24/25, 80/77
        {10, SpeedMode::Double, "+0.96703", "+1.03226"}, // 88/91, 32/31
    };
    for (const auto& example : examples) {
        SCOPED_TRACE(example.frameBits);
        const ReceiverWindow window = AvrReceiverWindow(example.frameBits, example.mode);
        EXPECT_EQ(FixedPointText(window.slowest, 5, '.', true), example.slowest);
        EXPECT_EQ(FixedPointText(window.fastest, 5, '.', true), example.fastest);
    }
}

// A single deciding sample bounds both sides; a late one moves the window
// toward slow data, and fewer samples a bit widen the one-sample uncertainty.
TEST(SampledReceiverWindow, FirstAndLastDecidingSampleBoundTheWindow) {
    struct Example {
        SampledWindow sampling;
        int frameBits;
        const char* slowest;
        const char* fastest;
    };
    const Example examples[] = {
        {{16, 9, 9}, 8, "+0.94737", "+1.04575"},   // 144/152, 160/153
        {{16, 8, 9}, 8, "+0.95364", "+1.04575"},   // 144/151: the AVR's SF 8, SM 9
        {{16, 12, 12}, 8, "+0.92903", "+1.02564"}, // 144/155, 160/156
        {{4, 3, 3}, 8, "+0.94737", "+1.02564"},    // 36/38, 40/39
        {{16, 9, 9}, 9, "+0.95238", "+1.04142"},   // 160/168, 176/169
    };
    for (const auto& example : examples) {
        SCOPED_TRACE(example.sampling.lastSample);
        const ReceiverWindow window = SampledReceiverWindow(example.frameBits, example.sampling);
        EXPECT_EQ(FixedPointText(window.slowest, 5, '.', true), example.slowest);
        EXPECT_EQ(FixedPointText(window.fastest, 5, '.', true), example.fastest);
    }
}

} // namespace
} // namespace ubrr
