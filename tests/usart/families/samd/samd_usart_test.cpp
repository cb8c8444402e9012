#include "clock_reach.h"
#include "samd_modes.h"
#include "samd_usart.h"

#include <gtest/gtest.h>
#include <random>

namespace ubrr {
namespace {

constexpr SercomSampling kArith16 = SercomSampling::Arithmetic16x;
constexpr SercomSampling kFrac16 = SercomSampling::Fractional16x;
constexpr SercomSampling kArith8 = SercomSampling::Arithmetic8x;
constexpr SercomSampling kFrac8 = SercomSampling::Fractional8x;
constexpr SercomSampling kArith3 = SercomSampling::Arithmetic3x;
constexpr SercomSampling kAllSamplings[] = {kArith16, kFrac16, kArith8, kFrac8, kArith3};

// The samd family's modes are in SAMPR order.
std::size_t ModeOf(SercomSampling sampling) {
    return static_cast<std::size_t>(sampling);
}

Fraction Whole(std::uint64_t value) {
    return Fraction{false, value, 1};
}

// |rate - baud|, exact.
Fraction DistanceFrom(const Fraction& rate, std::uint32_t baud) {
    const UInt128 wanted = UInt128{baud} * rate.denominator;
    const UInt128 off = wanted > rate.magnitude ? wanted - rate.magnitude : rate.magnitude - wanted;
    return Fraction{false, off, rate.denominator};
}

// Every valid register value tried: the closest rate, then the slower.
std::uint32_t ExhaustiveBest(std::uint32_t clockHz, std::uint32_t baud, SercomSampling sampling) {
    std::uint32_t best = 0;
    Fraction bestRate;
    bool found = false;
    for (std::uint32_t value = 0; value <= kLargestSercomBaudRegister; ++value) {
        if (CheckSercomSetting(value, sampling) != SercomSettingProblem::None) {
            continue;
        }
        const Fraction rate = SercomRate(clockHz, value, sampling);
        const int closer = Compare(DistanceFrom(rate, baud), DistanceFrom(bestRate, baud));
        if (!found || closer < 0 || (closer == 0 && Compare(rate, bestRate) < 0)) {
            best = value;
            bestRate = rate;
            found = true;
        }
    }
    return best;
}

void ExpectClosestIsExhaustiveBest(std::uint32_t clockHz, std::uint32_t baud) {
    for (const SercomSampling sampling : kAllSamplings) {
        SCOPED_TRACE(::testing::Message()
                     << clockHz << " Hz " << baud << " bit/s SAMPR " << static_cast<int>(sampling));
        const SercomChoice chosen = ClosestSercomSetting(clockHz, baud, sampling);
        EXPECT_EQ(chosen.baudRegister, ExhaustiveBest(clockHz, baud, sampling));
        EXPECT_EQ(Compare(chosen.rate, SercomRate(clockHz, chosen.baudRegister, sampling)), 0);
    }
}

// The whole register range of every mode against the choice, for the usual
// clocks and rates, the ends beyond f / S and below the slowest rate, and
// the ties of the next tests.
TEST(ClosestSercomSetting, AgreesWithEveryRegisterValueTried) {
    const std::uint32_t clocks[] = {1000000, 8000000, 14745600, 48000000, 120000000};
    const std::uint32_t rates[] = {1, 300, 9600, 115200, 1000000, 40000000};
    for (const std::uint32_t clockHz : clocks) {
        for (const std::uint32_t baud : rates) {
            ExpectClosestIsExhaustiveBest(clockHz, baud);
        }
    }
    ExpectClosestIsExhaustiveBest(2097152, 9601);
    ExpectClosestIsExhaustiveBest(288000, 17000);
    // 32-bit extremes: the products stay exact.
    ExpectClosestIsExhaustiveBest(4294967295u, 4294967295u);
    ExpectClosestIsExhaustiveBest(4294967295u, 1);
    ExpectClosestIsExhaustiveBest(1, 1);
}

TEST(ClosestSercomSetting, RandomClocksAndRatesHaveNoCloserSetting) {
    std::mt19937 random(20260415);
    std::uniform_int_distribution<std::uint32_t> clocks(32768, 200000000);
    std::uniform_int_distribution<std::uint32_t> rates(50, 3000000);
    for (int i = 0; i < 8; ++i) {
        ExpectClosestIsExhaustiveBest(clocks(random), rates(random));
    }
}

struct ClosestExample {
    const char* name;
    std::uint32_t clockHz;
    std::uint32_t baud;
    SercomSampling sampling;
    std::uint32_t baudRegister;
    Fraction rate;
};

// Exact rates worked out from the equations of Table 33-2 (DS60001507E);
// the data sheets give no numeric example of their own.
const ClosestExample kClosest[] = {
    {"48 MHz 9600 16x arith: 65536 (1 - 0.0032) = 65326.28", 48000000, 9600, kArith16, 65326,
     Fraction{false, 4921875, 512}},
    {"48 MHz 9600 16x frac: 312.5 = BAUD 312 FP 4", 48000000, 9600, kFrac16, 0x8138, Whole(9600)},
    {"48 MHz 9600 8x arith", 48000000, 9600, kArith8, 65431, Fraction{false, 4921875, 512}},
    {"48 MHz 9600 8x frac: 625 = BAUD 625 FP 0", 48000000, 9600, kFrac8, 625, Whole(9600)},
    {"48 MHz 9600 3x arith: 39 of 65536, -0.818 %", 48000000, 9600, kArith3, 65497,
     Fraction{false, 609375, 64}},
    {"8 MHz 9600 16x arith: 65536 (1 - 0.0192) = 64277.7", 8000000, 9600, kArith16, 64278,
     Fraction{false, 9828125, 1024}},
    {"8 MHz 9600 16x frac: 52.083 = BAUD 52 FP 1", 8000000, 9600, kFrac16, 0x2034,
     Fraction{false, 4000000, 417}},
    {"8 MHz 9600 8x frac: 104.17 = BAUD 104 FP 1", 8000000, 9600, kFrac8, 0x2068,
     Fraction{false, 8000000, 833}},
    {"8 MHz 9600 3x arith", 8000000, 9600, kArith3, 65300, Fraction{false, 921875, 96}},
    {"48 MHz 46875 16x arith, exactly 1024 of 65536", 48000000, 46875, kArith16, 64512,
     Whole(46875)},
    // 2^21 Hz at 16x: 65536 S baud / f = 4800.5, so 9600 and 9602 are both
    // 1 bit/s off; the slower, BAUD 60736.
    {"arithmetic tie to the slower rate", 2097152, 9601, kArith16, 60736, Whole(9600)},
    // 288 kHz at 16x: steps 8 give 18000, 9 give 16000, both 1000 off.
    {"fractional tie to the slower rate", 288000, 17000, kFrac16, 0x2001, Whole(16000)},
    {"above f / S: BAUD 0", 48000000, 4000000, kArith16, 0, Whole(3000000)},
    {"above f / S: BAUD 1 FP 0", 48000000, 4000000, kFrac16, 0x0001, Whole(3000000)},
    {"below the slowest: BAUD 65535", 48000000, 1, kArith16, 0xFFFF,
     Fraction{false, 48000000, 1048576}},
    {"below the slowest: BAUD 8191 FP 7", 48000000, 1, kFrac8, 0xFFFF,
     Fraction{false, 384000000, 524280}},
};

TEST(ClosestSercomSetting, WorkedRates) {
    for (const auto& example : kClosest) {
        SCOPED_TRACE(example.name);
        const SercomChoice chosen =
            ClosestSercomSetting(example.clockHz, example.baud, example.sampling);
        EXPECT_EQ(chosen.baudRegister, example.baudRegister);
        EXPECT_EQ(Compare(chosen.rate, example.rate), 0);
        EXPECT_EQ(GivesExactly(*kSamd, example.clockHz, example.baud, ModeOf(example.sampling),
                               kDefaultFrameBits),
                  Compare(example.rate, Whole(example.baud)) == 0);
    }
}

// Table 25-3 of DS40001882D (25.6.2.3.1), BAUD against f_BAUD at 48 MHz
// and 16x: the equation gives every f_BAUD with the digits printed ("3MHz",
// "2.981MHz", "15.11kHz"), at the first BAUD of its row. The table's
// cycles-per-frame column follows no one rounding of 10 f / f_BAUD (BAUD
// 406: 160.997 printed 160, 407: 160.9998 printed 161, 65207: 31871.6
// printed 31871, 65208: 31968.8 printed 31969), so it is not checked.
TEST(SercomRate, FrequenciesOfTheDataSheetTable) {
    const struct {
        std::uint32_t baudRegister;
        std::uint64_t unitHz;
        int places;
        const char* printed;
    } rows[] = {{0, 1000000, 0, "3"},      {407, 1000000, 3, "2.981"}, {809, 1000000, 3, "2.963"},
                {65206, 1000, 2, "15.11"}, {65207, 1000, 2, "15.06"},  {65208, 1000, 2, "15.01"}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.baudRegister);
        Fraction rate = SercomRate(48000000, row.baudRegister, kArith16);
        rate.denominator *= row.unitHz;
        EXPECT_EQ(FixedPointText(rate, row.places, '.'), row.printed);
    }
}

TEST(SamdFamily, ReachOfAClockInEachMode) {
    const struct {
        SercomSampling sampling;
        Fraction fastest;
        Fraction slowest;
    } ends[] = {
        {kArith16, Whole(3000000), Fraction{false, 48000000, 65536 * 16}},
        {kFrac16, Whole(3000000), Fraction{false, 8 * 48000000u, 65535 * 16}},
        {kArith8, Whole(6000000), Fraction{false, 48000000, 65536 * 8}},
        {kFrac8, Whole(6000000), Fraction{false, 8 * 48000000u, 65535 * 8}},
        {kArith3, Whole(16000000), Fraction{false, 48000000, 65536 * 3}},
    };
    for (const auto& end : ends) {
        SCOPED_TRACE(static_cast<int>(end.sampling));
        const ClockReach reach =
            ReachOfClock(*kSamd, 48000000, ModeOf(end.sampling), kDefaultFrameBits);
        EXPECT_EQ(Compare(reach.fastest, end.fastest), 0);
        EXPECT_EQ(Compare(reach.slowest, end.slowest), 0);
    }
}

TEST(CheckSercomSetting, RangeOfEachMode) {
    const struct {
        const char* name;
        std::uint32_t baudRegister;
        SercomSampling sampling;
        SercomSettingProblem problem;
    } cases[] = {
        {"arithmetic BAUD 0", 0, kArith16, SercomSettingProblem::None},
        {"arithmetic BAUD 65535", 0xFFFF, kArith3, SercomSettingProblem::None},
        {"17 bits", 0x10000, kArith8, SercomSettingProblem::ValueTooLarge},
        {"17 bits, fractional", 0x10001, kFrac16, SercomSettingProblem::ValueTooLarge},
        {"fractional BAUD 0", 0, kFrac16, SercomSettingProblem::FractionalBaudZero},
        {"fractional BAUD 0 FP 7", 0xE000, kFrac8, SercomSettingProblem::FractionalBaudZero},
        {"fractional BAUD 1 FP 0", 0x0001, kFrac8, SercomSettingProblem::None},
        {"fractional BAUD 8191 FP 7", 0xFFFF, kFrac16, SercomSettingProblem::None},
    };
    for (const auto& example : cases) {
        SCOPED_TRACE(example.name);
        EXPECT_EQ(CheckSercomSetting(example.baudRegister, example.sampling), example.problem);
    }
}

TEST(SercomFractionalFields, FpInTheTopThreeBits) {
    const SercomFractionalFields fields = SplitFractionalRegister(0x6005);
    EXPECT_EQ(fields.baud, 5u);
    EXPECT_EQ(fields.fp, 3u);
    EXPECT_EQ(JoinFractionalRegister(SercomFractionalFields{8191, 7}), 0xFFFFu);
    // BAUD 26 FP 0 at 48 MHz and 16x: 48 MHz / 416.
    EXPECT_EQ(Compare(SercomRate(48000000, 0x001A, kFrac16), Fraction{false, 48000000, 416}), 0);
    // BAUD 5 FP 3: 48 MHz / (16 * 5.375).
    EXPECT_EQ(Compare(SercomRate(48000000, 0x6005, kFrac16), Fraction{false, 48000000, 86}), 0);
}

TEST(SercomSyncDivider, HalfTheClockAtMostAndEightBits) {
    const StepDivider divider = SercomSyncDivider(48000000);
    EXPECT_EQ(ClosestSteps(divider, 1000000) - 1, 23u); // BAUD = f / (2 f_BAUD) - 1
    EXPECT_EQ(ClosestSteps(divider, 30000000) - 1, 0u); // f / 2 at most
    EXPECT_EQ(ClosestSteps(divider, 1) - 1, kLargestSercomSyncBaud);
    EXPECT_EQ(Compare(StepRate(divider, 256), Fraction{false, 48000000, 512}), 0);
}

} // namespace
} // namespace ubrr
