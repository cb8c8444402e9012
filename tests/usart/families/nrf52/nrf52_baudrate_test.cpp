#include "nrf52_baudrate.h"
#include "program_families.h"
#include "rate_error.h"

#include <gtest/gtest.h>

namespace ubrr {
namespace {

// A rate to the nearest whole bit/s, a half up, as the tables print it.
UInt128 Whole(const Fraction& rate) {
    return (2 * rate.magnitude + rate.denominator) / (2 * UInt128{rate.denominator});
}

struct PublishedRow {
    Nrf52Peripheral peripheral;
    std::uint32_t nominal;
    std::uint32_t value;
    std::uint32_t listedRate; // "actual rate", or the nominal where none is listed
};

constexpr Nrf52Peripheral kUart = Nrf52Peripheral::Uart;
constexpr Nrf52Peripheral kUarte = Nrf52Peripheral::Uarte;

// Nordic's nRF52832 / nRF52840 datasheets (PS), register BAUDRATE in the UART
// and the UARTE chapters, as Nordic's MDK nrf52840_bitfields.h repeats them
// (UART_BAUDRATE_BAUDRATE_*, UARTE_BAUDRATE_BAUDRATE_*); 16 MHz.
const PublishedRow kPublishedRows[] = {
    {kUart, 1200, 0x0004F000, 1205},      {kUart, 2400, 0x0009D000, 2396},
    {kUart, 4800, 0x0013B000, 4808},      {kUart, 9600, 0x00275000, 9598},
    {kUart, 14400, 0x003B0000, 14414},    {kUart, 19200, 0x004EA000, 19208},
    {kUart, 28800, 0x0075F000, 28829},    {kUart, 31250, 0x00800000, 31250},
    {kUart, 38400, 0x009D5000, 38462},    {kUart, 56000, 0x00E50000, 55944},
    {kUart, 57600, 0x00EBF000, 57762},    {kUart, 76800, 0x013A9000, 76923},
    {kUart, 115200, 0x01D7E000, 115942},  {kUart, 230400, 0x03AFB000, 231884},
    {kUart, 250000, 0x04000000, 250000},  {kUart, 460800, 0x075F7000, 470588},
    {kUart, 921600, 0x0EBED000, 941176},  {kUart, 1000000, 0x10000000, 1000000},
    {kUarte, 1200, 0x0004F000, 1205},     {kUarte, 2400, 0x0009D000, 2396},
    {kUarte, 4800, 0x0013B000, 4808},     {kUarte, 9600, 0x00275000, 9598},
    {kUarte, 14400, 0x003AF000, 14401},   {kUarte, 19200, 0x004EA000, 19208},
    {kUarte, 28800, 0x0075C000, 28777},   {kUarte, 31250, 0x00800000, 31250},
    {kUarte, 38400, 0x009D0000, 38369},   {kUarte, 56000, 0x00E50000, 55944},
    {kUarte, 57600, 0x00EB0000, 57554},   {kUarte, 76800, 0x013A9000, 76923},
    {kUarte, 115200, 0x01D60000, 115108}, {kUarte, 230400, 0x03B00000, 231884},
    {kUarte, 250000, 0x04000000, 250000}, {kUarte, 460800, 0x07400000, 457143},
    {kUarte, 921600, 0x0F000000, 941176}, {kUarte, 1000000, 0x10000000, 1000000},
};

// Each listed rate gives the table's value at 16 MHz, and the model's rate
// of that value rounds to the listed actual rate.
TEST(Nrf52Baudrate, PublishedRowsAndTheirActualRates) {
    for (const PublishedRow& row : kPublishedRows) {
        SCOPED_TRACE(testing::Message()
                     << (row.peripheral == kUart ? "UART " : "UARTE ") << row.nominal);
        const Nrf52Choice choice = Nrf52Value(row.peripheral, kNrf52TableClockHz, row.nominal);
        EXPECT_EQ(choice.value, row.value);
        EXPECT_TRUE(choice.fromTable);
        const std::optional<Nrf52TableRow> inCode = Nrf52RowOfValue(row.peripheral, row.value);
        ASSERT_TRUE(inCode.has_value());
        EXPECT_EQ(inCode->listedRate, row.listedRate);
        EXPECT_EQ(Whole(Nrf52Rate(kNrf52TableClockHz, row.value)), row.listedRate);
    }
}

// Nordic's rule: rate * 2^32 / f to the nearest multiple of 0x1000, within
// 0x1000...0x10000000. The program no longer takes it as its choice; it picks
// among the values of one N.
TEST(Nrf52Baudrate, NordicsRoundingRule) {
    struct Case {
        std::uint32_t clockHz;
        std::uint32_t baud;
        std::uint32_t value;
    };
    const Case cases[] = {
        // Nordic's worked example.
        {16000000, 31250, 0x00800000},
        // 5787 * 2^20 / 16e6 = 379.25...
        {16000000, 5787, 0x0017B000},
        // 921600 * 2^20 / 16e6 = 60397.97..., the table has 0x0EBED000.
        {16000000, 921600, 0x0EBEE000},
        // A half step rounds up: 3 * 2^20 / 2^21 = 1.5.
        {2097152, 3, 0x00002000},
        // The register's ends.
        {16000000, 1, kNrf52SmallestValue},
        {16000000, 2000000, kNrf52LargestValue},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.clockHz << " Hz, " << c.baud << " bit/s");
        EXPECT_EQ(Nrf52RuleValue(c.clockHz, c.baud), c.value);
    }
}

// Rates the table does not list, and any rate at another clock, take the
// value whose rate by the model is nearest, the slower of two equally near,
// and of one N's values the one nearest the rule's.
TEST(Nrf52Baudrate, NearestByTheModelOffTheTable) {
    struct Case {
        std::uint32_t clockHz;
        std::uint32_t baud;
        std::uint32_t value;
        std::uint64_t cycles; // N = floor(2^32 / value)
        bool listed = false;  // the table's value is taken instead
    };
    const Case cases[] = {
        // The rule gives 0x0CCCD000, N = 19, 842105 bit/s; N = 20 is exact.
        {16000000, 800000, 0x0CCCC000, 20},
        // The rule gives 0x0400A000, N = 63, +1.524 %; N = 64 is -0.063 %,
        // Nordic's own Baud250000.
        {15990000, 250000, 0x04000000, 64},
        // The rule's value is already the nearest: N = 2766, -0.043 %.
        {16000000, 5787, 0x0017B000, 2766},
        // A listed rate at another clock is not the table's: N = 69.
        {8000000, 115200, 0x03AFB000, 69},
        // 32 MHz: N = 278 (-0.080 %), where the rule's 0x00EBF000 is N = 277.
        {32000000, 115200, 0x00EBB000, 278},
        // 2 and 4 bit/s are equally far from 3: the slower, N = 2^20.
        {2097152, 3, 0x00001000, 1 << 20},
        // The register's ends.
        {16000000, 1, kNrf52SmallestValue, 1 << 20},
        {16000000, 2000000, kNrf52LargestValue, 16},
        // The table's own rates at 16 MHz take the table's value.
        {16000000, 921600, 0x0F000000, 17, true},
        {16000000, 31250, 0x00800000, 512, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.clockHz << " Hz, " << c.baud << " bit/s");
        const Nrf52Choice choice = Nrf52Value(Nrf52Peripheral::Uarte, c.clockHz, c.baud);
        EXPECT_EQ(choice.fromTable, c.listed);
        EXPECT_EQ(choice.value, c.value);
        EXPECT_EQ((std::uint64_t{1} << 32) / choice.value, c.cycles);
        if (!c.listed) {
            EXPECT_EQ(Nrf52NearestValue(c.clockHz, c.baud), c.value);
        }
    }
}

// Against every one of the 65536 legal values: no value's rate is nearer
// than the one chosen, and none equally near is slower. Clocks and rates
// from both ends of the reach, with ties of the model's whole cycles.
TEST(Nrf52Baudrate, NearestAgainstEveryLegalValue) {
    const std::uint32_t clocks[] = {1000000, 15990000, 16000000, 64000000};
    const std::uint32_t rates[] = {1, 300, 5787, 9600, 115200, 250000, 800000, 3000000};
    for (const std::uint32_t clockHz : clocks) {
        for (const std::uint32_t baud : rates) {
            SCOPED_TRACE(testing::Message() << clockHz << " Hz, " << baud << " bit/s");
            const std::uint32_t chosen = Nrf52NearestValue(clockHz, baud);
            ASSERT_EQ(chosen % kNrf52ValueStep, 0u);
            ASSERT_GE(chosen, kNrf52SmallestValue);
            ASSERT_LE(chosen, kNrf52LargestValue);
            const Fraction chosenRate = Nrf52Rate(clockHz, chosen);
            const Fraction chosenError = RateErrorPercent(chosenRate, baud);
            for (std::uint64_t value = kNrf52SmallestValue; value <= kNrf52LargestValue;
                 value += kNrf52ValueStep) {
                const Fraction rate = Nrf52Rate(clockHz, static_cast<std::uint32_t>(value));
                const int nearer = CompareMagnitudes(RateErrorPercent(rate, baud), chosenError);
                ASSERT_GE(nearer, 0) << std::hex << value << " is nearer than " << chosen;
                if (nearer == 0) {
                    ASSERT_GE(Compare(rate, chosenRate), 0)
                        << std::hex << value << " is as near and slower than " << chosen;
                }
            }
        }
    }
}

// A bit is a whole number of cycles, so the model scales with the clock;
// the generator reads bits 31:12 only, so decode takes a value with low bits
// set as the value without them.
TEST(Nrf52Baudrate, RateScalesWithClockAndLowBitsAreIgnored) {
    EXPECT_EQ(Compare(Nrf52Rate(32000000, 0x01D60000), Fraction{false, 32000000, 139}), 0);
    EXPECT_EQ(Compare(Nrf52Rate(16000000, kNrf52SmallestValue), Fraction{false, 16000000, 1 << 20}),
              0);
    // 0x0F0F0FA4 is above 2^32 / 17, 0x0F0F0000 below it: N = 17 as read.
    EXPECT_EQ(Compare(Nrf52Rate(16000000, 0x0F0F0FA4), Fraction{false, 16000000, 17}), 0);
    const UsartFamily* family = ProgramFamilies().find("nrf52");
    ASSERT_NE(family, nullptr);
    struct Case {
        std::uint32_t value;
        SettingProblem::Kind problem;
    };
    const Case cases[] = {
        {0x0EBEDFA4, SettingProblem::Kind::None},
        {0x01D7E000, SettingProblem::Kind::None},
        {0x10000FFF, SettingProblem::Kind::None}, // read as Baud1M
        {0x10001000, SettingProblem::Kind::AboveLargest},
        {0x00000FFF, SettingProblem::Kind::BelowSmallest}, // read as 0
        {0, SettingProblem::Kind::BelowSmallest},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.value);
        EXPECT_EQ(family->checkSetting(UsartSetting{{c.value}, {}}, 0, 8).kind, c.problem);
    }
    const ReadSetting read = family->readSetting(16000000, UsartSetting{{0x0EBEDFA4}, {}}, 0);
    EXPECT_EQ(read.setting.fields[0], 0x0EBED000);
    EXPECT_EQ(read.note, "baudrate-bits-11-0-ignored");
    EXPECT_EQ(family->readSetting(16000000, UsartSetting{{0x0EBED000}, {}}, 0).note, "");
}

} // namespace
} // namespace ubrr
