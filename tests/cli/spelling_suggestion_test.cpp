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

} // namespace
} // namespace ubrr
