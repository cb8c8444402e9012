#include "avr_families.h"
#include "program_families.h"

#include <gtest/gtest.h>

namespace ubrr {
namespace {

TEST(FindFamily, KeywordsAndChipsInAnyCase) {
    struct Example {
        const char* name;
        const UsartFamily* family;
    };
    const Example examples[] = {
        {"classic", kClassic},
        {"BAUD16", kBaud16},
        {"Xmega", kXmega},
        {"atmega328p", kClassic},
        {"ATmega2560", kClassic},
        {"ATMEGA4809", kBaud16},
        {"attiny1614", kBaud16},
        {"AVR128DA48", kBaud16},
        {"ATxmega128A1U", kXmega},
        {"atmega9999", nullptr},
        {"", nullptr},
        {"classic ", nullptr},
    };
    for (const auto& example : examples) {
        SCOPED_TRACE(example.name);
        EXPECT_EQ(ProgramFamilies().find(example.name), example.family);
    }
}

TEST(FamilyNames, KeywordsFirstEachNameOnceAndFound) {
    const auto& names = ProgramFamilies().names();
    const std::size_t keywords = ProgramFamilies().families().size();
    ASSERT_GT(names.size(), keywords);
    for (std::size_t i = 0; i < names.size(); ++i) {
        EXPECT_EQ(ProgramFamilies().find(names[i].name), names[i].family) << names[i].name;
        EXPECT_EQ(i < keywords, names[i].name == names[i].family->facts().keyword) << names[i].name;
        if (i > 0 && i != keywords) {
            EXPECT_LT(names[i - 1].name, names[i].name);
        }
    }
    for (const UsartFamily* family : ProgramFamilies().families()) {
        EXPECT_EQ(ProgramFamilies().find(family->facts().keyword), family);
    }
    EXPECT_EQ(&ProgramFamilies().defaultFamily(), kClassic);
}

TEST(FindMode, KeywordOrAliasInAnyCase) {
    EXPECT_EQ(FindMode(*kClassic, "normal"), kNormal);
    EXPECT_EQ(FindMode(*kBaud16, "DOUBLE"), kDouble);
    EXPECT_EQ(FindMode(*kXmega, "clk2x"), kDouble);
    EXPECT_EQ(FindMode(*kClassic, "U2X"), kDouble);
    EXPECT_EQ(FindMode(*kClassic, "normalny"), std::nullopt);
    EXPECT_EQ(FindMode(*kClassic, ""), std::nullopt);
}

} // namespace
} // namespace ubrr
