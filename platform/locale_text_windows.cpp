#include "locale_text.h"
#include "utf8_text.h"

namespace ubrr {

// A console gets the texts as UTF-16 (WriteStandard), files and pipes as
// UTF-8, so they pass unchanged.
LocaleText::LocaleText() = default;

LocaleText::~LocaleText() = default;

std::string LocaleText::operator()(std::string_view utf8) const {
    return std::string(utf8);
}

std::size_t LocaleText::shownWidth(std::string_view utf8) const {
    return Utf8CharacterCount(utf8);
}

} // namespace ubrr
