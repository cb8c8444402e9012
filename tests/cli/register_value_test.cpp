#include "avr_families.h"
#include "register_fields.h"
#include "register_value.h"

#include <gtest/gtest.h>
#include <string>

namespace ubrr {
namespace {

// How the value is written, not whether a register takes it: that is
// CheckSetting's.
TEST(ParseRegisterValue, DecimalOrHexadecimalUpTo32Bits) {
    const struct {
        const char* text;
        std::optional<std::uint32_t> value;
    } cases[] = {
        {"12", 12},
        {"0", 0},
        {"0x2B6", 694},
        {"0X02b6", 694},
        {"65535", 65535},
        {"0xFFFF", 65535},
        {"65536", 65536},
        {"0x10000", 65536},
        {"4294967295", 4294967295},
        {"0xFFFFFFFF", 4294967295},
        {"000000000004294967295", 4294967295},
        {"4294967296", {}},
        {"0x100000000", {}},
        {"0x", {}},
        {"", {}},
        {"1e3", {}},
        {"-1", {}},
        {"12.0", {}},
        {"99999999999999999999", {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ParseRegisterValue(c.text), c.value) << c.text;
    }
}

TEST(ParseSignedValue, SignedWholeNumberThatFitsAnInt) {
    const struct {
        const char* text;
        std::optional<int> value;
    } cases[] = {
        {"-6", -6},
        {"+3", 3},
        {"0", 0},
        {"7", 7},
        {"-7", -7},
        {"8", 8},
        {"-8", -8},
        {"-07", -7},
        {"2147483647", 2147483647},
        {"-2147483647", -2147483647},
        {"2147483648", {}},
        {"-2147483648", {}},
        {"", {}},
        {"-", {}},
        {"+-1", {}},
        {"1.0", {}},
        {"0x1", {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ParseSignedValue(c.text), c.value) << c.text;
    }
}

// Each family's own limit; checkSetting's verdicts are in usart_setting_test.
TEST(SettingProblemMessage, NamesTheFamilysOwnLimit) {
    using Kind = SettingProblem::Kind;
    const struct {
        const UsartFamily* family;
        SettingProblem problem;
        const char* value;
        const char* scale;
        const char* message;
    } cases[] = {
        {kClassic,
         {Kind::AboveLargest, 0, {}},
         "4096",
         "0",
         "UBRR „4096”: największa wartość to 4095"},
        {kBaud16,
         {Kind::AboveLargest, 0, {}},
         "70000",
         "0",
         "BAUD „70000”: największa wartość to 65535"},
        {kBaud16,
         {Kind::BelowSmallest, 0, {}},
         "63",
         "0",
         "BAUD „63”: w trybie asynchronicznym najmniej 64"},
        {kXmega,
         {Kind::AboveLargest, 0, {}},
         "5000",
         "0",
         "BSEL „5000”: największa wartość to 4095"},
        {kXmega, {Kind::OutsideRange, 1, {}}, "1047", "-8", "BSCALE „-8”: dozwolone od -7 do 7"},
        {kXmega,
         {Kind::BrokenRule, 1, "bsel-zero-needs-bscale-zero"},
         "0",
         "3",
         "BSEL 0 wymaga BSCALE 0 (BSCALE k z BSEL 0 to BSCALE 0 z BSEL 2^k - 1)"},
        {kXmega,
         {Kind::BrokenRule, 1, "bscale-too-fine-for-frame"},
         "42",
         "-7",
         "BSCALE „-7” z BSEL 42: 2^|BSCALE| przekracza połowę cykli zegara ramki 10 bitów "
         "danych i parzystości"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SettingProblemMessage(*c.family, c.problem, {c.value, c.scale}, 10), c.message)
            << c.message;
    }
}

// BAUDCTRLB holds BSCALE as a 4-bit two's complement above BSEL[11:8].
TEST(RegisterFields, XmegaBytesCarryTheScale) {
    const std::vector<RegisterField> fields = RegisterFields(*kXmega, Setting(2094, -7));
    ASSERT_EQ(fields.size(), 5U);
    EXPECT_EQ(fields[3].text, "0x2E"); // BAUDCTRLA = 2094 & 0xFF
    EXPECT_EQ(fields[4].text, "0x98"); // -7 -> 0x9, 2094 >> 8 = 8
    // 64 * 20 MHz / (16 * 694) = 40000000/347 bit/s
    EXPECT_EQ(JsonSettingMembers(*kBaud16, UsartSetting{{694}, Fraction{false, 40000000, 347}}),
              "\"baud_register\": 694, \"baud_register_hex\": \"0x02B6\", "
              "\"baud_register_high\": \"0x02\", \"baud_register_low\": \"0xB6\", "
              "\"actual_baud\": 115273.775");
}

} // namespace
} // namespace ubrr
