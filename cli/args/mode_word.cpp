#include "mode_word.h"

#include "ascii_text.h"
#include "polish_catalog.h"
#include "usart_families.h"

namespace ubrr {

std::optional<std::size_t> ModeOfWord(const UsartFamily& family, std::string_view word) {
    for (const PolishModeName& polish : kPolishModeNames) {
        if (SameIgnoringAsciiCase(word, polish.name)) {
            return FindMode(family, polish.keyword);
        }
    }
    return FindMode(family, word);
}

std::vector<std::string_view> ModeWords(const UsartFamily& family) {
    std::vector<std::string_view> words;
    for (const UsartMode& mode : family.facts().modes) {
        words.push_back(mode.keyword);
        words.insert(words.end(), mode.aliases.begin(), mode.aliases.end());
    }
    for (const PolishModeName& polish : kPolishModeNames) {
        if (FindMode(family, polish.keyword)) {
            words.push_back(polish.name);
        }
    }
    return words;
}

std::string ModeKeywordList(const UsartFamily& family) {
    std::string list;
    for (const UsartMode& mode : family.facts().modes) {
        list += (list.empty() ? "" : ", ") + std::string(mode.keyword);
    }
    return list;
}

} // namespace ubrr
