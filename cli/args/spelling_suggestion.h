#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ubrr {

// The candidate that `word` was most likely a slip for: the nearest by
// EditDistance, the first of them on a tie, when at most a quarter of the
// word's length away (at least 1). A third would take "atmega9999" for
// "atmega4809", a chip changed rather than mistyped. None for an empty word
// or when none is that near.
std::optional<std::string_view> NearestWord(std::string_view word,
                                            const std::vector<std::string_view>& candidates);

// " (czy chodziło o X?)" for the nearest candidate, to end a message; empty
// when none is near.
std::string MeantSuffix(std::string_view word, const std::vector<std::string_view>& candidates);

} // namespace ubrr
