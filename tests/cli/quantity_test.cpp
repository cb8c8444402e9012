#include "quantity.h"

#include <gtest/gtest.h>

namespace ubrr {
namespace {

struct GoodQuantity {
    const char* text;
    QuantityKind kind;
    std::uint32_t value;
};

const GoodQuantity kGoodQuantities[] = {
    {"16MHz", QuantityKind::Clock, 16000000},
    {"16M", QuantityKind::Clock, 16000000},
    {"9,6MHz", QuantityKind::Clock, 9600000},
    {"14.7456MHz", QuantityKind::Clock, 14745600},
    {"18.432M", QuantityKind::Clock, 18432000},
    {"1843200", QuantityKind::Clock, 1843200},
    {"1843200Hz", QuantityKind::Clock, 1843200},
    {"32.768kHz", QuantityKind::Clock, 32768},
    {"16 MHz", QuantityKind::Clock, 16000000},
    {"0016MHz", QuantityKind::Clock, 16000000},
    {"1.000000MHz", QuantityKind::Clock, 1000000},
    {"4294967295", QuantityKind::Clock, 4294967295u},
    {"4294.967295MHz", QuantityKind::Clock, 4294967295u},
    {"250k", QuantityKind::BaudRate, 250000},
    {"1M", QuantityKind::BaudRate, 1000000},
    {"31250", QuantityKind::BaudRate, 31250},
    {"115,2k", QuantityKind::BaudRate, 115200},
    // Units in any case.
    {"16mhz", QuantityKind::Clock, 16000000},
    {"16MHZ", QuantityKind::Clock, 16000000},
    {"16KHz", QuantityKind::Clock, 16000},
    {"250K", QuantityKind::BaudRate, 250000},
    {"1m", QuantityKind::BaudRate, 1000000},
    // The unit's letter as the mark.
    {"115k2", QuantityKind::BaudRate, 115200},
    {"1k2", QuantityKind::BaudRate, 1200},
    {"14M7456", QuantityKind::Clock, 14745600},
    {"14m7456", QuantityKind::Clock, 14745600},
    {"14M7456Hz", QuantityKind::Clock, 14745600},
    {"32k768Hz", QuantityKind::Clock, 32768},
};

TEST(ParseQuantity, ReadsDigitsExactly) {
    for (const auto& example : kGoodQuantities) {
        SCOPED_TRACE(example.text);
        const ParsedQuantity parsed = ParseQuantity(example.text, example.kind);
        EXPECT_EQ(parsed.error, QuantityError::None);
        EXPECT_EQ(parsed.value, example.value);
    }
}

struct BadQuantity {
    const char* text;
    QuantityKind kind;
    QuantityError error;
};

const BadQuantity kBadQuantities[] = {
    {"", QuantityKind::Clock, QuantityError::Empty},
    {"abc", QuantityKind::Clock, QuantityError::NotANumber},
    {"MHz", QuantityKind::Clock, QuantityError::NotANumber},
    {".5MHz", QuantityKind::Clock, QuantityError::NotANumber},
    {"16.MHz", QuantityKind::Clock, QuantityError::NotANumber},
    {"1.2.3", QuantityKind::Clock, QuantityError::NotANumber},
    {"16 ", QuantityKind::Clock, QuantityError::NotANumber},
    {"16  MHz", QuantityKind::Clock, QuantityError::NotANumber},
    {"1e6", QuantityKind::Clock, QuantityError::NotANumber},
    {"+16MHz", QuantityKind::Clock, QuantityError::NotANumber},
    {"0x10", QuantityKind::Clock, QuantityError::NotANumber},
    {"-16MHz", QuantityKind::Clock, QuantityError::Negative},
    {"0", QuantityKind::Clock, QuantityError::Zero},
    {"0,000MHz", QuantityKind::Clock, QuantityError::Zero},
    {"16XHz", QuantityKind::Clock, QuantityError::UnknownUnit},
    {"16mhzz", QuantityKind::Clock, QuantityError::UnknownUnit},
    {"9600hz", QuantityKind::BaudRate, QuantityError::UnknownUnit},
    // Neighbours of the engineer's notation.
    {"115k2k", QuantityKind::BaudRate, QuantityError::UnknownUnit},
    {"1k2Hz", QuantityKind::BaudRate, QuantityError::UnknownUnit},
    {"k2", QuantityKind::BaudRate, QuantityError::NotANumber},
    {"1.1k2", QuantityKind::BaudRate, QuantityError::NotANumber},
    {"1k2.5", QuantityKind::BaudRate, QuantityError::NotANumber},
    {"1k2 k", QuantityKind::BaudRate, QuantityError::NotANumber},
    {"1x2", QuantityKind::BaudRate, QuantityError::NotANumber},
    {"1k2345", QuantityKind::BaudRate, QuantityError::NotWhole},
    {"4M294967296", QuantityKind::Clock, QuantityError::NotWhole},
    {"4295M0", QuantityKind::Clock, QuantityError::TooLarge},
    {"9600Hz", QuantityKind::BaudRate, QuantityError::UnknownUnit},
    {"1.5", QuantityKind::Clock, QuantityError::NotWhole},
    {"14.74561234MHz", QuantityKind::Clock, QuantityError::NotWhole},
    {"4294967296", QuantityKind::Clock, QuantityError::TooLarge},
    {"4295MHz", QuantityKind::Clock, QuantityError::TooLarge},
    {"99999999999999999999999999", QuantityKind::BaudRate, QuantityError::TooLarge},
};

TEST(ParseQuantity, RejectsWhatItDoesNotUnderstand) {
    for (const auto& example : kBadQuantities) {
        SCOPED_TRACE(example.text);
        EXPECT_EQ(ParseQuantity(example.text, example.kind).error, example.error);
    }
}

} // namespace
} // namespace ubrr
