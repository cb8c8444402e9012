#include "decimal_separator.h"

#include <gtest/gtest.h>

namespace ubrr {
namespace {

TEST(DecimalMarkFrom, OneAsciiCharacterOrThePoint) {
    struct Case {
        const char* name;
        std::string_view separator;
        char mark;
    };
    const Case cases[] = {
        {"Polish comma", ",", ','},
        {"point", ".", '.'},
        {"nothing read", "", '.'},
        {"two characters", "..", '.'},
        {"Arabic separator, two UTF-8 bytes", "\xD9\xAB", '.'},
        // A single byte above ASCII (an 8-bit locale) would corrupt the UTF-8 texts.
        {"single byte outside ASCII", "\xB7", '.'},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DecimalMarkFrom(c.separator), c.mark) << c.name;
    }
}

} // namespace
} // namespace ubrr
