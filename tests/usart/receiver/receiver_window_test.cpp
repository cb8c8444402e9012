#include "avr_receiver.h"
#include "fraction.h"
#include "receiver_window.h"
#include "reference_receiver.h"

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

// The reference receiver by hand: 16 samples a bit, bit k decided at sample
// 16 k + 9 from the start edge. Slow data: the stop bit's deciding sample,
// 16 (D + 1) + 8 samples after the edge seen at once, no sooner than its
// start, (D + 1) bits; fast data: with the edge seen a sample late, no later
// than its end, (D + 2) bits. 8 bits: 144/152 and 160/153.
TEST(ReferenceReceiverWindow, MiddleSampleOfSixteenForEveryFrameSize) {
    for (int bits = kFewestFrameBits; bits <= kMostFrameBits; ++bits) {
        SCOPED_TRACE(bits);
        const std::uint64_t toStopBit = 16 * static_cast<std::uint64_t>(bits + 1);
        const ReceiverWindow window = ReferenceReceiverWindow(bits);
        EXPECT_EQ(Compare(window.slowest, Fraction{false, toStopBit, toStopBit + 8}), 0);
        EXPECT_EQ(Compare(window.fastest, Fraction{false, toStopBit + 16, toStopBit + 9}), 0);
    }
}

} // namespace
} // namespace ubrr
