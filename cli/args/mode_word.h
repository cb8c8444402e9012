#pragma once

#include "usart_family.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ubrr {

// The mode of a word in any ASCII case, as the family names are: its
// keyword, an alias or its Polish name ("podwójny" -> double).
std::optional<std::size_t> ModeOfWord(const UsartFamily& family, std::string_view word);

// The family's mode keywords for a message: "normal, double".
std::string ModeKeywordList(const UsartFamily& family);

// Every word ModeOfWord takes for a mode of the family, for what a word that
// names none was meant as: "normal", "double", "u2x", "normalny", "podwójny".
std::vector<std::string_view> ModeWords(const UsartFamily& family);

} // namespace ubrr
