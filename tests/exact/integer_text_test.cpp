#include "integer_text.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <limits>
#include <string>

namespace ubrr {
namespace {

struct DecimalCase {
    std::int64_t value;
    const char* expected;
};

const DecimalCase kDecimalCases[] = {
    {0, "0"},
    {7, "7"},
    {4166, "4166"},
    {-1, "-1"},
    {1000000, "1000000"},
    {std::numeric_limits<std::int64_t>::max(), "9223372036854775807"},
    {std::numeric_limits<std::int64_t>::min(), "-9223372036854775808"},
};

TEST(DecimalText, SignAndDigitsWithoutGrouping) {
    for (const auto& c : kDecimalCases) {
        EXPECT_EQ(DecimalText(c.value), c.expected) << c.value;
    }
}

struct HexCase {
    std::int64_t value;
    int minimumDigits;
    std::string expected;
};

const HexCase kHexCases[] = {
    {12, 2, "0C"},
    {832, 2, "340"},
    {4166, 2, "1046"},
    {0, 2, "00"},
    {0, 0, "0"},
    {255, 1, "FF"},
    {0x12345, 2, "12345"}, // never cut
    {-1, 2, "FFFFFFFFFFFFFFFF"},
    {std::numeric_limits<std::int64_t>::min(), 2, "8000000000000000"},
    {std::numeric_limits<std::int64_t>::max(), 2, "7FFFFFFFFFFFFFFF"},
    {1, 32, std::string(31, '0') + "1"},
    {1, 33, "1"}, // above 32 counts as no minimum
    {1, 1000, "1"},
    {1, -5, "1"},
};

TEST(HexText, UpperCaseFilledToMinimum) {
    for (const auto& c : kHexCases) {
        EXPECT_EQ(HexText(c.value, c.minimumDigits), c.expected)
            << c.value << " with minimum " << c.minimumDigits;
    }
}

} // namespace
} // namespace ubrr
