#include "option_table.h"

#include <cctype>
#include <fstream>
#include <gtest/gtest.h>
#include <set>
#include <sstream>
#include <string>

namespace ubrr {
namespace {

// The manual's OPTIONS section, from its heading to the next one.
std::string OptionsSection() {
    std::ifstream in(UBRR_MANUAL_SOURCE);
    std::stringstream text;
    text << in.rdbuf();
    const std::string manual = text.str();
    const std::size_t start = manual.find("\n.SH OPCJE\n");
    const std::size_t end = manual.find("\n.SH ", start + 1);
    return start == std::string::npos ? "" : manual.substr(start, end - start);
}

// In the C locale that the test runs in, the ASCII letters alone.
bool IsLetterAt(const std::string& text, std::size_t at) {
    return at < text.size() && std::isalpha(static_cast<unsigned char>(text[at])) != 0;
}

// The escaped hyphens "\-" at `at`, then letters: their end, or `at` when
// they are not there.
std::size_t EndOfEscapedWord(const std::string& line, std::size_t at) {
    const std::string hyphen = "\\-";
    std::size_t end = at;
    while (line.compare(end, hyphen.size(), hyphen) == 0) {
        end += hyphen.size();
    }
    if (end == at || !IsLetterAt(line, end)) {
        return at;
    }
    while (IsLetterAt(line, end)) {
        ++end;
    }
    return end;
}

// The options the items of the section name: the line after each ".TP",
// "\-\-peer\-error" read as "--peer-error". (Scanned by hand: GCC 12
// warns inside <regex> when built with the sanitizers.)
std::set<std::string> ItemOptions(const std::string& section) {
    std::set<std::string> options;
    const std::string marker = "\n.TP\n";
    for (std::size_t item = section.find(marker); item != std::string::npos;
         item = section.find(marker, item + 1)) {
        const std::size_t start = item + marker.size();
        const std::string line = section.substr(start, section.find('\n', start) - start);
        for (std::size_t at = 0; at < line.size();) {
            std::size_t end = EndOfEscapedWord(line, at);
            if (end == at) {
                ++at;
                continue;
            }
            // More words joined by single escaped hyphens: "peer\-error".
            for (std::size_t next = end;
                 line.compare(next, 2, "\\-") == 0 && IsLetterAt(line, next + 2); next = end) {
                end = EndOfEscapedWord(line, next);
            }
            std::string option;
            for (std::size_t i = at; i < end; ++i) {
                if (line[i] != '\\') {
                    option += line[i];
                }
            }
            options.insert(option);
            at = end;
        }
    }
    return options;
}

TEST(OptionManual, TheSectionDescribesEveryOptionOfTheTableAndNoOther) {
    const std::string section = OptionsSection();
    ASSERT_FALSE(section.empty()) << UBRR_MANUAL_SOURCE;
    std::set<std::string> table;
    for (const OptionEntry& option : Options()) {
        if (option.role == OptionRole::EndOfOptions) {
            // Before the items: ".B \-\-" then "kończy opcje."
            EXPECT_NE(section.find("\n.B \\-\\-\nkończy opcje."), std::string::npos);
            continue;
        }
        table.insert(std::string(option.name));
        if (!option.shortName.empty()) {
            table.insert(std::string(option.shortName));
        }
    }
    EXPECT_EQ(ItemOptions(section), table);
}

} // namespace
} // namespace ubrr
