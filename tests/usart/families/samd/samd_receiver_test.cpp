#include "samd_receiver.h"

#include <gtest/gtest.h>
#include <string>

namespace ubrr {
namespace {

std::string Percent(const Fraction& ratio) {
    return FixedPointText(Fraction{false, ratio.magnitude * 100, ratio.denominator}, 2, '.');
}

// (1 - ratio) * 100, the sign as Table 34-3 prints its maximum total error.
std::string PercentOff(const Fraction& ratio) {
    const bool above = ratio.magnitude > ratio.denominator;
    const UInt128 off =
        above ? ratio.magnitude - ratio.denominator : ratio.denominator - ratio.magnitude;
    return FixedPointText(Fraction{above, off * 100, ratio.denominator}, 2, '.', true);
}

// SAM D5x/E5x DS60001507E Table 34-3, "Asynchronous Receiver Error for
// 16-fold Oversampling" (the SAM D21 DS40001882D prints the same rows). The
// 10-bit row is also Figure 26-6's example in DS40001882D: 3 Mbit/s from
// 48 MHz with BAUD 0 at 16x, Error Max 3.3 %, Error Min -4.35 %, ±1.5 %.
TEST(SercomReceiverWindow, SixteenFoldRowsOfTheDataSheet) {
    const struct {
        int frameBits;
        const char* slowest;
        const char* fastest;
        const char* totalHigh;
        const char* totalLow;
        std::uint64_t recommendedTenths;
    } rows[] = {
        {5, "94.12", "107.69", "+5.88", "-7.69", 25}, {6, "94.92", "106.67", "+5.08", "-6.67", 20},
        {7, "95.52", "105.88", "+4.48", "-5.88", 20}, {8, "96.00", "105.26", "+4.00", "-5.26", 20},
        {9, "96.39", "104.76", "+3.61", "-4.76", 15}, {10, "96.70", "104.35", "+3.30", "-4.35", 15},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.frameBits);
        const ReceiverWindow window =
            SercomReceiverWindow(row.frameBits, SercomSampling::Arithmetic16x);
        EXPECT_EQ(Percent(window.slowest), row.slowest);
        EXPECT_EQ(Percent(window.fastest), row.fastest);
        EXPECT_EQ(PercentOff(window.slowest), row.totalHigh);
        EXPECT_EQ(PercentOff(window.fastest), row.totalLow);
        for (const SercomSampling sampling :
             {SercomSampling::Arithmetic16x, SercomSampling::Fractional16x}) {
            const auto recommended = SercomRecommendedReceiverError(row.frameBits, sampling);
            ASSERT_TRUE(recommended.has_value());
            EXPECT_EQ(
                Compare(recommended->highestPercent, Fraction{false, row.recommendedTenths, 10}),
                0);
            EXPECT_EQ(
                Compare(recommended->lowestPercent, Fraction{true, row.recommendedTenths, 10}), 0);
        }
    }
}

TEST(SercomReceiverWindow, ExactEdgesBySampling) {
    const struct {
        SercomSampling sampling;
        Fraction slowest;
        Fraction fastest;
    } cases[] = {
        // 8 bits: (D+1) S / (S-1 + D S + SF), (D+2) S / ((D+1) S + SM).
        {SercomSampling::Arithmetic16x, Fraction{false, 144, 150}, Fraction{false, 160, 152}},
        {SercomSampling::Fractional16x, Fraction{false, 144, 150}, Fraction{false, 160, 152}},
        {SercomSampling::Arithmetic8x, Fraction{false, 72, 74}, Fraction{false, 80, 76}},
        {SercomSampling::Fractional8x, Fraction{false, 72, 74}, Fraction{false, 80, 76}},
        {SercomSampling::Arithmetic3x, Fraction{false, 27, 28}, Fraction{false, 30, 29}},
    };
    for (const auto& example : cases) {
        SCOPED_TRACE(static_cast<int>(example.sampling));
        const ReceiverWindow window = SercomReceiverWindow(8, example.sampling);
        EXPECT_EQ(Compare(window.slowest, example.slowest), 0);
        EXPECT_EQ(Compare(window.fastest, example.fastest), 0);
    }
}

TEST(SercomRecommendedReceiverError, NoPublishedFigureBelowSixteenFold) {
    for (int frameBits = kFewestFrameBits; frameBits <= kMostFrameBits; ++frameBits) {
        EXPECT_FALSE(SercomRecommendedReceiverError(frameBits, SercomSampling::Arithmetic8x));
        EXPECT_FALSE(SercomRecommendedReceiverError(frameBits, SercomSampling::Fractional8x));
        EXPECT_FALSE(SercomRecommendedReceiverError(frameBits, SercomSampling::Arithmetic3x));
    }
}

} // namespace
} // namespace ubrr
