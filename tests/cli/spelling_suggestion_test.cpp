#include "command_line.h"
#include "edit_distance.h"
#include "spelling_suggestion.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace ubrr {
namespace {

TEST(EditDistance, CountsEachSlipOnce) {
    const struct {
        std::string_view a;
        std::string_view b;
        std::size_t distance;
    } cases[] = {
        {"", "", 0},
        {"", "abc", 3},
        {"stm32", "stm32", 0},
        {"STM32", "stm32", 0}, // letter case is no slip
        {"stm23", "stm32", 1}, // two neighbours swapped
        {"--famly", "--family", 1},
        {"atmega328pp", "atmega328p", 1},
        {"doubel", "double", 1},
        {"normal", "double", 5},
        {"ab", "ba", 1},
        {"podwojny", "podwójny", 2}, // 'ó' is two bytes
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.a) + " / " + std::string(c.b));
        EXPECT_EQ(EditDistance(c.a, c.b), c.distance);
        EXPECT_EQ(EditDistance(c.b, c.a), c.distance);
    }
}

TEST(SpellingSuggestion, OnlyANearWordIsSuggestedAndTheFirstNearestWins) {
    const std::vector<std::string_view> words{"normal", "double", "dual"};
    EXPECT_EQ(NearestWord("doubel", words), "double");
    EXPECT_EQ(NearestWord("dula", words), "dual");
    // Both a step away: the first of them.
    EXPECT_EQ(NearestWord("dul", {"dual", "duel"}), "dual");
    EXPECT_EQ(NearestWord("dbl", words), std::nullopt);
    EXPECT_EQ(NearestWord("", {"a"}), std::nullopt);
    EXPECT_EQ(MeantSuffix("doubel", words), " (czy chodziło o double?)");
    EXPECT_EQ(MeantSuffix("xyz", words), "");
}

// Each kind of name mistyped, the message with what was meant; and words
// too far from any name, the message as it was.
TEST(SpellingSuggestion, EveryMessageForAnUnknownNameSuggestsTheNearest) {
    const auto family = [](std::string_view meant) {
        return ": nieznana rodzina USART (" +
               (meant.empty() ? "" : "czy chodziło o " + std::string(meant) + "? ") +
               "ubrr --family list pokazuje nazwy)";
    };
    const struct {
        std::vector<std::string> arguments;
        std::string error;
    } cases[] = {
        {{"16MHz", "--famly", "stm32"}, "nieznana opcja „--famly” (czy chodziło o --family?)"},
        {{"16MHz", "--famly=stm32"}, "nieznana opcja „--famly=stm32” (czy chodziło o --family?)"},
        {{"16MHz", "--peer-eror", "0"},
         "nieznana opcja „--peer-eror” (czy chodziło o --peer-error?)"},
        {{"--HELP"}, "nieznana opcja „--HELP” (czy chodziło o --help?)"},
        {{"16MHz", "--family", "stm23"}, "--family „stm23”" + family("stm32")},
        {{"16MHz", "--family", "atmega328pp"}, "--family „atmega328pp”" + family("atmega328p")},
        {{"16MHz", "--family", "ATtiny1641"}, "--family „ATtiny1641”" + family("attiny1614")},
        {{"decode", "8MHz", "12", "--mode", "doubel"},
         "--mode „doubel”: rodzina classic nie ma takiego trybu (jej tryby: normal, double) "
         "(czy chodziło o double?)"},
        {{"decode", "8MHz", "12", "--mode", "podwojny"},
         "--mode „podwojny”: rodzina classic nie ma takiego trybu (jej tryby: normal, double) "
         "(czy chodziło o podwójny?)"},
        {{"decode", "8MHz", "12", "--family", "stm32", "--mode", "over8=2"},
         "--mode „over8=2”: rodzina stm32 nie ma takiego trybu (jej tryby: OVER8=0, OVER8=1) "
         "(czy chodziło o OVER8=0?)"},
        {{"16MHz", "--peer", "8MHz,stm32f1,OVER8=1"},
         "--peer „8MHz,stm32f1,OVER8=1”: rodzina stm32f1 nie ma trybu „OVER8=1” "
         "(czy chodziło o OVER8=0?)"},
        // Nothing near: no guess.
        {{"16MHz", "--frobnicate"}, "nieznana opcja „--frobnicate” (ubrr --help pokazuje użycie)"},
        {{"16MHz", "-x"}, "nieznana opcja „-x” (ubrr --help pokazuje użycie)"},
        {{"16MHz", "--family", "atmega9999"}, "--family „atmega9999”" + family("")},
        {{"16MHz", "--family", ""}, "--family „”" + family("")},
        {{"16MHz", "--peer", "8MHz,pl011,double"},
         "--peer „8MHz,pl011,double”: rodzina pl011 nie ma trybu „double”"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.error);
        EXPECT_EQ(ParseCommandLine(c.arguments).error, c.error);
    }
}

} // namespace
} // namespace ubrr
