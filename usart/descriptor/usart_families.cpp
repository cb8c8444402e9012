#include "usart_families.h"

#include "ascii_text.h"

#include <algorithm>

namespace ubrr {

namespace {

bool ByName(const FamilyName& a, const FamilyName& b) {
    return a.name < b.name;
}

} // namespace

FamilyList::FamilyList(std::vector<const UsartFamily*> families)
    : families_(std::move(families)), default_(families_.front()) {
    std::vector<FamilyName> chips;
    for (const UsartFamily* family : families_) {
        names_.push_back(FamilyName{family->facts().keyword, family});
        for (const std::string_view chip : family->facts().chips) {
            chips.push_back(FamilyName{chip, family});
        }
    }
    std::sort(names_.begin(), names_.end(), ByName);
    std::sort(chips.begin(), chips.end(), ByName);
    names_.insert(names_.end(), chips.begin(), chips.end());
}

const UsartFamily* FamilyList::find(std::string_view name) const {
    for (const FamilyName& known : names_) {
        if (SameIgnoringAsciiCase(known.name, name)) {
            return known.family;
        }
    }
    return nullptr;
}

std::optional<std::size_t> FindMode(const UsartFamily& family, std::string_view word) {
    const std::vector<UsartMode>& modes = family.facts().modes;
    for (std::size_t i = 0; i < modes.size(); ++i) {
        if (SameIgnoringAsciiCase(modes[i].keyword, word) ||
            std::any_of(
                modes[i].aliases.begin(), modes[i].aliases.end(),
                [word](std::string_view alias) { return SameIgnoringAsciiCase(alias, word); })) {
            return i;
        }
    }
    return std::nullopt;
}

} // namespace ubrr
