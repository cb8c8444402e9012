#include "spelling_suggestion.h"

#include "edit_distance.h"

#include <algorithm>

namespace ubrr {

std::optional<std::string_view> NearestWord(std::string_view word,
                                            const std::vector<std::string_view>& candidates) {
    if (word.empty()) {
        return std::nullopt;
    }
    const std::size_t farthest = std::max<std::size_t>(1, word.size() / 4);
    std::optional<std::string_view> nearest;
    std::size_t nearestDistance = farthest + 1;
    for (std::string_view candidate : candidates) {
        const std::size_t distance = EditDistance(word, candidate);
        if (distance < nearestDistance) {
            nearest = candidate;
            nearestDistance = distance;
        }
    }
    return nearest;
}

std::string MeantSuffix(std::string_view word, const std::vector<std::string_view>& candidates) {
    const std::optional<std::string_view> meant = NearestWord(word, candidates);
    return meant ? " (czy chodziło o " + std::string(*meant) + "?)" : "";
}

} // namespace ubrr
