#include "quoted_argument.h"

#include <gtest/gtest.h>

namespace ubrr {
namespace {

struct QuotingCase {
    const char* name;
    std::string argument;
    std::string quoted;
};

std::string Repeat(const std::string& text, int times) {
    std::string repeated;
    for (int i = 0; i < times; ++i) {
        repeated += text;
    }
    return repeated;
}

TEST(QuotedArgument, PrintableTextStaysAndControlsAreEscaped) {
    const QuotingCase cases[] = {
        {"plain", "16XHz", "„16XHz”"},
        {"Polish letters stay", "żółć", "„żółć”"},
        {"four-byte character stays", "\xF0\x9F\x98\x80", "„\xF0\x9F\x98\x80”"},
        {"newline", "a\nb", "„a\\x0Ab”"},
        {"escape sequence", "\x1b[2J", "„\\x1B[2J”"},
        {"delete", "\x7f", "„\\x7F”"},
        {"C1 control in UTF-8", "\xC2\x9B", "„\\xC2\\x9B”"},
        {"stray continuation byte", "\x80", "„\\x80”"},
        {"truncated sequence", "\xE2\x80", "„\\xE2\\x80”"},
        {"overlong encoding of '/'", "\xC0\xAF", "„\\xC0\\xAF”"},
        {"surrogate", "\xED\xA0\x80", "„\\xED\\xA0\\x80”"},
        {"empty", "", "„”"},
        {"forty characters stay whole", std::string(40, '9'), "„" + std::string(40, '9') + "”"},
        {"a longer one is cut", std::string(41, '9'), "„" + std::string(40, '9') + "…”"},
        {"cut counts characters, not bytes", Repeat("ż", 39) + "ab", "„" + Repeat("ż", 39) + "a…”"},
        {"an escape counts as one character", std::string(41, '\n'),
         "„" + Repeat("\\x0A", 40) + "…”"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(QuotedArgument(c.argument), c.quoted) << c.name;
    }
}

} // namespace
} // namespace ubrr
