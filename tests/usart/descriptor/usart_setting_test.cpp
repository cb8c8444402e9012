#include "avr_families.h"
#include "nearest_standard_rate.h"
#include "rate_error.h"
#include "receiver_tolerance.h"
#include "samd_modes.h"

#include <gtest/gtest.h>

namespace ubrr {
namespace {

// The default frame; the XMEGA's rule for other frames is in
// xmega_register_test.
constexpr int kBits = kDefaultFrameBits;

std::string Text(const Fraction& value) {
    return FixedPointText(value, 3, '.', true);
}

struct SettingExample {
    const char* name;
    const UsartFamily* family;
    std::size_t mode;
    std::uint32_t clockHz;
    std::uint32_t baud;
    std::uint32_t value;
    int scale;
    const char* actualRate; // 3 decimals, '+' for the sign of the error only
    const char* errorPercent;
};

// Each checked with exact fractions; the rate in the comment.
const SettingExample kAsynchronous[] = {
    // 8e6 / (16 * 13)
    {"classic, 8 MHz 38400", kClassic, kNormal, 8000000, 38400, 12, 0, "+38461.538", "+0.160"},
    // 1843200 / (16 * 2): 1.5 steps, the slower of two equally good is not the
    // point here, 57600 (-25 %) beats 115200 (+50 %)
    {"classic, exact value 0.5", kClassic, kNormal, 1843200, 76800, 1, 0, "+57600.000", "-25.000"},
    // 16e6 / (8 * 4096): register 6666 wanted, 4095 is the closest there is
    {"classic, above the range takes 4095", kClassic, kDouble, 16000000, 300, 4095, 0, "+488.281",
     "+62.760"},
    // 1000 / (16 * 1): far below, register 0 is the closest
    {"classic, below the range takes 0", kClassic, kNormal, 1000, 9600, 0, 0, "+62.500", "-99.349"},
    // 64 * 20e6 / (16 * 694) = 40000000/347
    {"baud16, CLK_PER 20 MHz 115200", kBaud16, kNormal, 20000000, 115200, 694, 0, "+115273.775",
     "+0.064"},
    // 64 * 20e6 / (8 * 1389)
    {"baud16, CLK_PER 20 MHz 115200 double speed", kBaud16, kDouble, 20000000, 115200, 1389, 0,
     "+115190.785", "-0.008"},
    // 64 * 24e6 / (8 * 192) exactly
    {"baud16, exact at 1 Mbit/s", kBaud16, kDouble, 24000000, 1000000, 192, 0, "+1000000.000",
     "0.000"},
    // 64 * 1e6 / (16 * 64): BAUD may not go below 64
    {"baud16, BAUD stops at 64", kBaud16, kNormal, 1000000, 115200, 64, 0, "+62500.000", "-45.747"},
    // 64 * 20e6 / (16 * 65535): 66666 wanted, BAUD stops at 65535
    {"baud16, BAUD stops at 65535", kBaud16, kNormal, 20000000, 300, 65535, 0, "+1220.722",
     "+306.907"},
    // 32e6 / (16 * (1047/64 + 1)) = 128000000/1111
    {"xmega, 32 MHz 115200", kXmega, kNormal, 32000000, 115200, 1047, -6, "+115211.521", "+0.010"},
    // 32e6 / (8 * (1079/32 + 1)), also BSCALE -6 BSEL 2158
    {"xmega, 32 MHz 115200 double speed", kXmega, kDouble, 32000000, 115200, 1079, -5,
     "+115211.521", "+0.010"},
    // 8e6 / (16 * (1539/128 + 1)) = 64000000/1667
    {"xmega, 8 MHz 38400", kXmega, kNormal, 8000000, 38400, 1539, -7, "+38392.322", "-0.020"},
    // 32e6 / (16 * (3317/16 + 1))
    {"xmega, 32 MHz 9600", kXmega, kNormal, 32000000, 9600, 3317, -4, "+9600.960", "+0.010"},
    // 14745600 / (16 * 8): whole dividers keep BSCALE 0
    {"xmega, exact crystal keeps BSCALE 0", kXmega, kNormal, 14745600, 115200, 7, 0, "+115200.000",
     "0.000"},
};

TEST(BestSetting, ClosestValidSettingOfEachFamily) {
    for (const auto& example : kAsynchronous) {
        SCOPED_TRACE(example.name);
        const UsartSetting setting =
            example.family->bestSetting(example.clockHz, example.baud, example.mode, kBits);
        EXPECT_EQ(setting.fields[0], example.value);
        EXPECT_EQ(setting.fields[1], example.scale);
        EXPECT_EQ(Text(setting.actualRate), example.actualRate);
        EXPECT_EQ(Text(RateErrorPercent(setting.actualRate, example.baud)), example.errorPercent);
    }
}

struct ExactnessExample {
    const char* name;
    const UsartFamily* family;
    std::uint32_t clockHz;
    std::uint32_t baud;
    bool exact;
};

// 0 % means the register reaches the rate, which is neither the same as nor
// implied by the clock being a multiple of 16 * rate.
const ExactnessExample kExactness[] = {
    // 14745600 / (16 * 8)
    {"classic, 14.7456 MHz 115200", kClassic, 14745600, 115200, true},
    // 16e6 / (16 * 9) = 111111.1
    {"classic, 16 MHz 115200", kClassic, 16000000, 115200, false},
    // 32e6 / (16 * 300) = 6666.7, not whole
    {"classic, 32 MHz 300", kClassic, 32000000, 300, false},
    // 19665600 / (16 * 300) = 4097: a multiple, but UBRR stops at 4095
    {"classic, divider 4097", kClassic, 19665600, 300, false},
    // 64 * 1e6 / (16 * 100): BAUD counts 1/64 of a cycle
    {"baud16, 1 MHz 40000 with a divider of 1.5625", kBaud16, 1000000, 40000, true},
    // 4096 = 2 * (2047 + 1): BSCALE 1 BSEL 2047
    {"xmega, divider 4096", kXmega, 19660800, 300, true},
    // 4097 is odd and above 4096: no pair gives it
    {"xmega, divider 4097", kXmega, 19665600, 300, false},
};

TEST(GivesExactly, ZeroPercentAtTheBestSetting) {
    for (const auto& example : kExactness) {
        SCOPED_TRACE(example.name);
        EXPECT_EQ(GivesExactly(*example.family, example.clockHz, example.baud, kNormal, kBits),
                  example.exact);
    }
}

struct SyncExample {
    const char* name;
    const UsartFamily* family;
    std::uint32_t clockHz;
    std::uint32_t baud;
    std::uint32_t value;
    const char* actualRate;
};

const SyncExample kSynchronous[] = {
    // 16e6 / (2 * 8)
    {"classic, 16 MHz 1 Mbit/s", kClassic, 16000000, 1000000, 7, "+1000000.000"},
    // 16e6 / (2 * 8), BAUD[15:6] = 8, fraction bits zero
    {"baud16, 16 MHz 1 Mbit/s", kBaud16, 16000000, 1000000, 8 << 6, "+1000000.000"},
    {"xmega, 16 MHz 1 Mbit/s", kXmega, 16000000, 1000000, 7, "+1000000.000"},
    // 20e6 / (2 * 87): 86.8 steps wanted
    {"classic, 20 MHz 115200", kClassic, 20000000, 115200, 86, "+114942.529"},
    {"baud16, 20 MHz 115200", kBaud16, 20000000, 115200, 87 << 6, "+114942.529"},
    // 16e6 / (2 * 3): 4 MHz (+33 %) and 2.667 MHz (-11 %) are the neighbours
    {"classic, 16 MHz 3 Mbit/s", kClassic, 16000000, 3000000, 2, "+2666666.667"},
    // 1000 / 2: the fastest there is
    {"classic, f/2 at most", kClassic, 1000, 9600, 0, "+500.000"},
    {"baud16, f/2 at most", kBaud16, 1000, 9600, 1 << 6, "+500.000"},
    // the XMEGA stays below f/2: BSEL 1, 1000 / 4
    {"xmega, below f/2", kXmega, 1000, 9600, 1, "+250.000"},
    // 16e6 / (2 * 1023): BAUD[15:6] has 10 bits
    {"baud16, slowest is BAUD[15:6] 1023", kBaud16, 16000000, 1, 1023 << 6, "+7820.137"},
};

TEST(BestSyncSetting, ClosestSynchronousSettingOfEachFamily) {
    for (const auto& example : kSynchronous) {
        SCOPED_TRACE(example.name);
        const std::optional<UsartSetting> setting =
            example.family->bestSyncSetting(example.clockHz, example.baud);
        ASSERT_TRUE(setting);
        EXPECT_EQ(setting->fields[0], example.value);
        EXPECT_EQ(setting->fields[1], 0);
        EXPECT_EQ(Text(setting->actualRate), example.actualRate);
    }
}

TEST(SettingRate, ChosenSettingDecodesToItsOwnRate) {
    for (const auto& example : kAsynchronous) {
        SCOPED_TRACE(example.name);
        const UsartSetting setting =
            example.family->bestSetting(example.clockHz, example.baud, example.mode, kBits);
        ASSERT_EQ(ProblemText(example.family->checkSetting(setting, example.mode, kBits)), "none");
        EXPECT_EQ(Compare(example.family->settingRate(example.clockHz, setting, example.mode),
                          setting.actualRate),
                  0);
    }
}

struct CheckExample {
    const char* name;
    const UsartFamily* family;
    std::size_t mode;
    std::uint32_t value;
    int scale;
    const char* problem; // ProblemText
};

const CheckExample kChecks[] = {
    {"UBRR 4095 is the largest", kClassic, kNormal, 4095, 0, "none"},
    {"UBRR 4096", kClassic, kNormal, 4096, 0, "above 0"},
    {"BAUD 64 is the smallest", kBaud16, kNormal, 64, 0, "none"},
    {"BAUD 63", kBaud16, kNormal, 63, 0, "below 0"},
    {"BAUD 0", kBaud16, kDouble, 0, 0, "below 0"},
    {"BAUD 65535 is the largest", kBaud16, kNormal, 65535, 0, "none"},
    {"BAUD 65536", kBaud16, kNormal, 65536, 0, "above 0"},
    {"BSEL 4096", kXmega, kNormal, 4096, 0, "above 0"},
    {"BSCALE 8", kXmega, kNormal, 12, 8, "outside 1"},
    {"BSCALE -8", kXmega, kNormal, 12, -8, "outside 1"},
    {"BSEL 0 with BSCALE 0", kXmega, kNormal, 0, 0, "none"},
    {"BSEL 0 with BSCALE 3", kXmega, kNormal, 0, 3, "rule bsel-zero-needs-bscale-zero"},
    {"BSEL 0 with BSCALE -1", kXmega, kNormal, 0, -1, "rule bsel-zero-needs-bscale-zero"},
    {"BSCALE -7 BSEL 77, normal", kXmega, kNormal, 77, -7, "none"},
    {"BSCALE -7 BSEL 76, normal", kXmega, kNormal, 76, -7, "rule bscale-too-fine-for-frame"},
    {"BSCALE -7 BSEL 282, double", kXmega, kDouble, 282, -7, "none"},
    {"BSCALE -7 BSEL 281, double", kXmega, kDouble, 281, -7, "rule bscale-too-fine-for-frame"},
    // One BAUD register read two ways: 16 bits arithmetic, BAUD[12:0] and FP.
    {"samd BAUD 0 arithmetic", kSamd, kSamdArith16, 0, 0, "none"},
    {"samd BAUD 65535 arithmetic", kSamd, kSamdArith3, 65535, 0, "none"},
    {"samd BAUD 65536", kSamd, kSamdArith16, 65536, 0, "above 0"},
    {"samd FP in an arithmetic mode", kSamd, kSamdArith16, 5, 1, "rule fp-needs-fractional-mode"},
    {"samd FP 8", kSamd, kSamdFrac16, 5, 8, "above 1"},
    {"samd BAUD 8191 FP 7 fractional", kSamd, kSamdFrac8, 8191, 7, "none"},
    {"samd BAUD 0 fractional", kSamd, kSamdFrac16, 0, 3, "rule fractional-baud-outside-1-8191"},
    {"samd BAUD 8192 fractional", kSamd, kSamdFrac8, 8192, 0,
     "rule fractional-baud-outside-1-8191"},
};

TEST(CheckSetting, NamesWhatCannotBeWritten) {
    for (const auto& example : kChecks) {
        SCOPED_TRACE(example.name);
        EXPECT_EQ(ProblemText(example.family->checkSetting(Setting(example.value, example.scale),
                                                           example.mode, kBits)),
                  example.problem);
    }
}

struct DecodeExample {
    const char* name;
    const UsartFamily* family;
    std::size_t mode;
    std::uint32_t clockHz;
    std::uint32_t value;
    int scale;
    const char* actualRate;
    std::uint32_t standardRate;
    const char* errorPercent;
};

const DecodeExample kDecodes[] = {
    // 8e6 / (16 * 13)
    {"8 MHz UBRR 12", kClassic, kNormal, 8000000, 12, 0, "+38461.538", 38400, "+0.160"},
    // 16e6 / (8 * 17)
    {"16 MHz UBRR 16 double speed", kClassic, kDouble, 16000000, 16, 0, "+117647.059", 115200,
     "+2.124"},
    // 64 * 20e6 / (16 * 0x2B6)
    {"CLK_PER 20 MHz BAUD 0x2B6", kBaud16, kNormal, 20000000, 0x2B6, 0, "+115273.775", 115200,
     "+0.064"},
    // 32e6 / (16 * (2094/128 + 1)), the same rate as BSCALE -6 BSEL 1047
    {"32 MHz BSCALE -7 BSEL 2094", kXmega, kNormal, 32000000, 2094, -7, "+115211.521", 115200,
     "+0.010"},
    // 1e6 / (16 * (6 + 4/8)) and 48e6 / 16 * (1 - 63019 / 65536)
    {"samd 1 MHz BAUD 6 FP 4, 16x fractional", kSamd, kSamdFrac16, 1000000, 6, 4, "+9615.385", 9600,
     "+0.160"},
    {"samd 48 MHz BAUD 63019, 16x arithmetic", kSamd, kSamdArith16, 48000000, 63019, 0,
     "+115219.116", 115200, "+0.017"},
    // 1e6 / (16 * 1): 62500 is -45.7 % from 115200 and +8.5 % from 57600
    {"1 MHz UBRR 0", kClassic, kNormal, 1000000, 0, 0, "+62500.000", 57600, "+8.507"},
    // 12000 lies 25 % above 9600 and 16.7 % below 14400
    {"the smaller error wins, not the nearer rate", kClassic, kNormal, 192000, 0, 0, "+12000.000",
     14400, "-16.667"},
};

TEST(NearestStandardRate, DecodedRegisterAgainstTheRateItIsMeantFor) {
    for (const auto& example : kDecodes) {
        SCOPED_TRACE(example.name);
        const UsartSetting setting = Setting(example.value, example.scale);
        ASSERT_EQ(ProblemText(example.family->checkSetting(setting, example.mode, kBits)), "none");
        const Fraction rate = example.family->settingRate(example.clockHz, setting, example.mode);
        EXPECT_EQ(Text(rate), example.actualRate);
        const StandardRateMatch match = NearestStandardRate(rate);
        EXPECT_EQ(match.rate, example.standardRate);
        EXPECT_EQ(Text(match.errorPercent), example.errorPercent);
    }
}

TEST(NearestStandardRate, EquallyFarOffTakesTheLowerRate) {
    // 2 * 9600 * 14400 / (9600 + 14400) = 11520: -20 % from 14400, +20 % from 9600.
    const StandardRateMatch match = NearestStandardRate(Fraction{false, 11520, 1});
    EXPECT_EQ(match.rate, 9600u);
    EXPECT_EQ(Text(match.errorPercent), "+20.000");
}

} // namespace
} // namespace ubrr
