#include "mode_word.h"

#include "ascii_text.h"
#include "polish_mode_names.h"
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

std::string ModeKeywordList(const UsartFamily& family) {
    std::string list;
    for (const UsartMode& mode : family.facts().modes) {
        list += (list.empty() ? "" : ", ") + std::string(mode.keyword);
    }
    return list;
}

} // namespace ubrr
