#include "avr_receiver.h"
#include "link_check.h"

#include <gtest/gtest.h>

namespace ubrr {
namespace {

std::string Text(const Fraction& value, int places) {
    return FixedPointText(value, places, '.', true);
}

struct DirectionExample {
    const char* name;
    Fraction transmitterPercent;
    Fraction receiverPercent;
    const char* ratio;
    const char* slowMargin;
    const char* fastMargin;
    bool works;
};

// Receiver: 8 bits, double speed, 24/25 ... 80/77. The transmitter at
// 16 MHz, 115200, double speed is 2000000/17 bit/s, +325/153 %.
const DirectionExample kDirections[] = {
    // r = 625/612; 80/77 - 625/612 = 835/47124
    {"+2.124 % to an exact receiver",
     {false, 325, 153},
     {false, 0, 1},
     "+1.02124",
     "+6.12418",
     "+1.77192",
     true},
    // r = (625/612) / (49/50) = 15625/14994
    {"+2.124 % to a receiver at -2 %",
     {false, 325, 153},
     {true, 2, 1},
     "+1.04208",
     "+8.20835",
     "-0.31225",
     false},
    // the other way round: r = (49/50) / (625/612) = 14994/15625
    {"-2 % to a receiver at +2.124 %",
     {true, 2, 1},
     {false, 325, 153},
     "+0.95962",
     "-0.03840",
     "+7.93450",
     false},
    // exactly on each end of the window
    {"exactly the fastest",
     {false, 300, 77},
     {false, 0, 1},
     "+1.03896",
     "+7.89610",
     "0.00000",
     true},
    {"exactly the slowest", {true, 4, 1}, {false, 0, 1}, "+0.96000", "0.00000", "+7.89610", true},
    // a hundred-millionth of a percent past each end: the margin rounds to
    // zero, the verdict does not
    {"just too fast",
     {false, 300000001, 77000000},
     {false, 0, 1},
     "+1.03896",
     "+7.89610",
     "0.00000",
     false},
    {"just too slow",
     {true, 4000001, 1000000},
     {false, 0, 1},
     "+0.96000",
     "0.00000",
     "+7.89610",
     false},
};

TEST(CheckLinkDirection, RatioAgainstTheReceiversWholeWindow) {
    const ReceiverWindow window = AvrReceiverWindow(8, SpeedMode::Double);
    for (const auto& example : kDirections) {
        SCOPED_TRACE(example.name);
        const auto direction =
            CheckLinkDirection(example.transmitterPercent, example.receiverPercent, window);
        ASSERT_TRUE(direction.has_value());
        EXPECT_EQ(Text(direction->ratio, 5), example.ratio);
        EXPECT_EQ(Text(direction->slowMarginPoints, 5), example.slowMargin);
        EXPECT_EQ(Text(direction->fastMarginPoints, 5), example.fastMargin);
        EXPECT_EQ(direction->works, example.works);
    }
}

struct CornerExample {
    const char* name;
    Fraction transmitterClockPercent;
    Fraction receiverClockPercent;
    const char* slowMargin;
    const char* fastMargin;
    bool works;
};

// The +2.124 % transmitter of kDirections to an exact receiver, margins
// +6.12418 and +1.77192 at exact clocks. The slow margin is taken at
// r (1 - tx) / (1 + rx), the fast one at r (1 + tx) / (1 - rx).
const CornerExample kCorners[] = {
    {"our clock ±1 %", {false, 1, 1}, {false, 0, 1}, "+5.10294", "+0.75068", true},
    {"their clock ±1 %", {false, 0, 1}, {false, 1, 1}, "+5.11305", "+0.74036", true},
    // 625/612 * 1.01 / 0.99 = 1.04186 lies beyond 80/77.
    {"both ±1 %", {false, 1, 1}, {false, 1, 1}, "+4.10192", "-0.29119", false},
};

TEST(CheckLinkDirection, ClockErrorsWidenTheRatioToTheWorstCorners) {
    const ReceiverWindow window = AvrReceiverWindow(8, SpeedMode::Double);
    for (const CornerExample& example : kCorners) {
        SCOPED_TRACE(example.name);
        const auto direction =
            CheckLinkDirection(Fraction{false, 325, 153}, Fraction{}, window,
                               example.transmitterClockPercent, example.receiverClockPercent);
        ASSERT_TRUE(direction.has_value());
        EXPECT_EQ(Text(direction->ratio, 5), "+1.02124");
        EXPECT_EQ(Text(direction->slowMarginPoints, 5), example.slowMargin);
        EXPECT_EQ(Text(direction->fastMarginPoints, 5), example.fastMargin);
        EXPECT_EQ(direction->works, example.works);
    }
}

TEST(CheckLink, EachEndsClockCountsInBothDirections) {
    // Our clock ±1 % is the transmitter's one way and the receiver's the
    // other: from the exact peer the ratio is 612/625, slow corner
    // 0.9792 / 1.01 = 0.96950, 0.950 points above 24/25.
    const auto link =
        CheckLink(LinkSide{Fraction{false, 325, 153}, AvrReceiverWindow(8, SpeedMode::Double),
                           Fraction{false, 1, 1}},
                  LinkSide{Fraction{}, AvrReceiverWindow(8, SpeedMode::Normal), Fraction{}});
    ASSERT_TRUE(link.has_value());
    EXPECT_EQ(Text(link->fromPeer.slowMarginPoints, 3), "+0.950");
    EXPECT_TRUE(link->fromPeer.works);
}

TEST(CheckLink, BothDirectionsAgainstTheirOwnReceiver) {
    // We run at +325/153 % with a double-speed receiver; the peer is exact with
    // a normal-speed one (144/151 ... 160/153).
    const auto link = CheckLink(
        LinkSide{Fraction{false, 325, 153}, AvrReceiverWindow(8, SpeedMode::Double), Fraction{}},
        LinkSide{Fraction{}, AvrReceiverWindow(8, SpeedMode::Normal), Fraction{}});
    ASSERT_TRUE(link.has_value());
    // To the peer: 625/612 against 160/153: (640 - 625) / 612 = +2.451 points.
    EXPECT_EQ(Text(link->toPeer.fastMarginPoints, 3), "+2.451");
    EXPECT_TRUE(link->toPeer.works);
    // From the peer: 612/625 against 24/25: (612 - 600) / 625 = +1.920 points.
    EXPECT_EQ(Text(link->fromPeer.ratio, 5), "+0.97920");
    EXPECT_EQ(Text(link->fromPeer.slowMarginPoints, 3), "+1.920");
    EXPECT_TRUE(link->fromPeer.works);
}

TEST(CheckLinkDirection, NoAnswerRatherThanAWrongOne) {
    const ReceiverWindow window = AvrReceiverWindow(8, SpeedMode::Normal);
    // Below -100 %: the end sends nothing.
    EXPECT_FALSE(CheckLinkDirection(Fraction{true, 101, 1}, Fraction{}, window).has_value());
    // Denominators whose product outgrows 128 bits.
    const Fraction fine{false, 1, 18446744073709551557u};
    const Fraction other{false, 1, 18446744073709551533u};
    EXPECT_FALSE(CheckLinkDirection(fine, other, window).has_value());
}

TEST(WindowFromPercent, DatasheetPercentAsRatios) {
    const auto window = WindowFromPercent(Fraction{true, 3, 1}, Fraction{false, 5, 2});
    ASSERT_TRUE(window.has_value());
    EXPECT_EQ(Text(window->slowest, 3), "+0.970");
    EXPECT_EQ(Text(window->fastest, 3), "+1.025");
    EXPECT_FALSE(WindowFromPercent(Fraction{true, 150, 1}, Fraction{}).has_value());
}

} // namespace
} // namespace ubrr
