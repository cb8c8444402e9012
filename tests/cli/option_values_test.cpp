#include "option_values.h"

#include <gtest/gtest.h>

namespace ubrr {
namespace {

struct IntegerCase {
    const char* text;
    std::optional<int> value;
};

TEST(ParseFrameBits, WholeNumbersFromFiveToTen) {
    const IntegerCase cases[] = {
        {"8", 8},
        {"5", 5},
        {"10", 10},
        {"8.0", 8},
        {"8,00", 8},
        {"08", 8},
        {"4", std::nullopt},
        {"11", std::nullopt},
        {"8.5", std::nullopt},
        {"8.", std::nullopt},
        {".8", std::nullopt},
        {"", std::nullopt},
        {"8N1", std::nullopt},
        {"-8", std::nullopt},
        {"99999999999999999999", std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ParseFrameBits(c.text), c.value) << c.text;
    }
}

TEST(ParseFrame, DataAndParityBitsCountStopBitsDoNot) {
    const IntegerCase cases[] = {
        {"8N1", 8},
        {"8n2", 8},
        {"7E1", 8},
        {"7e2", 8},
        {"8O2", 9},
        {"5N1", 5},
        {"9N1", 9},
        {"9E1", 10},
        {"4N1", std::nullopt},
        {"8X1", std::nullopt},
        {"8N3", std::nullopt},
        {"8N", std::nullopt},
        {"8N1.5", std::nullopt},
        {"10N1", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ParseFrame(c.text), c.value) << c.text;
    }
}

struct PercentCase {
    const char* text;
    std::optional<Fraction> value;
};

TEST(ParseSignedPercent, EitherSignUpToAHundred) {
    const struct {
        const char* text;
        const char* value; // three decimals, or empty for none
    } cases[] = {
        {"0", "0.000"},     {"-2", "-2.000"}, {"+2.124%", "2.124"}, {"-100", "-100.000"},
        {"-0,5", "-0.500"}, {"-101", ""},     {"--1", ""},          {"2.1245", ""},
        {"", ""},           {"-", ""},        {"1e2", ""},
    };
    for (const auto& c : cases) {
        const std::optional<Fraction> parsed = ParseSignedPercent(c.text);
        EXPECT_EQ(parsed ? FixedPointText(*parsed, 3, '.') : "", c.value) << c.text;
    }
}

TEST(ParseTolerancePercent, ExactDecimalsAboveZeroUpToAHundred) {
    const PercentCase cases[] = {
        {"1.5", Fraction{false, 3, 2}},
        {"0,25%", Fraction{false, 1, 4}},
        {"2", Fraction{false, 2, 1}},
        {"100", Fraction{false, 100, 1}},
        {"0.001", Fraction{false, 1, 1000}},
        {"0", std::nullopt},
        {"0.0", std::nullopt},
        {"100.001", std::nullopt},
        {"0.0001", std::nullopt},
        {"-1", std::nullopt},
        {"1e2", std::nullopt},
        {"%", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const std::optional<Fraction> parsed = ParseTolerancePercent(c.text);
        ASSERT_EQ(parsed.has_value(), c.value.has_value());
        if (parsed) {
            EXPECT_EQ(Compare(*parsed, *c.value), 0);
        }
    }
}

TEST(IsMacroPrefix, CIdentifiersOnly) {
    EXPECT_TRUE(IsMacroPrefix("UBRR"));
    EXPECT_TRUE(IsMacroPrefix("USART1"));
    EXPECT_TRUE(IsMacroPrefix("_gps_uart"));
    EXPECT_FALSE(IsMacroPrefix(""));
    EXPECT_FALSE(IsMacroPrefix("1USART"));
    EXPECT_FALSE(IsMacroPrefix("USART-1"));
    EXPECT_FALSE(IsMacroPrefix("UART\n#define X"));
    EXPECT_FALSE(IsMacroPrefix(std::string(33, 'A')));
}

} // namespace
} // namespace ubrr
