#include "locale_text.h"
#include "utf8_text.h"

#include <algorithm>
#include <clocale>
#include <cwchar>
#include <iconv.h>
#include <langinfo.h>
#include <strings.h>
#include <utility>

namespace ubrr {
namespace {

const iconv_t kNoConverter = reinterpret_cast<iconv_t>(-1);

// The names hold no letter whose case a locale changes (tr_TR's dotless ı
// comes from 'I'), so strcasecmp compares them alike in every locale.
bool PassesUnchanged(std::string_view locale, const char* charset) {
    return locale == "C" || locale == "POSIX" || strcasecmp(charset, "UTF-8") == 0 ||
           strcasecmp(charset, "UTF8") == 0;
}

std::size_t SequenceLength(unsigned char lead) {
    if (lead < 0xC0) {
        return 1;
    }
    return lead < 0xE0 ? 2 : (lead < 0xF0 ? 3 : 4);
}

// A character's plain stand-in, for a set that cannot show it: "ż" -> "z",
// "—" -> "-"; "?" for one without.
std::string_view PlainFallback(std::string_view utf8Character) {
    static const std::pair<std::string_view, std::string_view> kFallbacks[] = {
        {"ą", "a"}, {"ć", "c"}, {"ę", "e"}, {"ł", "l"}, {"ń", "n"},   {"ó", "o"},  {"ś", "s"},
        {"ź", "z"}, {"ż", "z"}, {"Ą", "A"}, {"Ć", "C"}, {"Ę", "E"},   {"Ł", "L"},  {"Ń", "N"},
        {"Ó", "O"}, {"Ś", "S"}, {"Ź", "Z"}, {"Ż", "Z"}, {"„", "\""},  {"”", "\""}, {"…", "..."},
        {"—", "-"}, {"–", "-"}, {"×", "x"}, {"·", "*"}, {"±", "+/-"},
    };
    for (const auto& [character, plain] : kFallbacks) {
        if (character == utf8Character) {
            return plain;
        }
    }
    return "?";
}

} // namespace

LocaleText::LocaleText() {
    const char* locale = std::setlocale(LC_CTYPE, nullptr);
    const char* charset = nl_langinfo(CODESET);
    if (PassesUnchanged(locale ? locale : "C", charset ? charset : "")) {
        return;
    }
    const iconv_t converter = iconv_open(charset, "UTF-8");
    if (converter != kNoConverter) {
        converter_ = converter;
    }
}

LocaleText::~LocaleText() {
    if (converter_ != nullptr) {
        iconv_close(static_cast<iconv_t>(converter_));
    }
}

std::string LocaleText::operator()(std::string_view utf8) const {
    if (converter_ == nullptr) {
        return std::string(utf8);
    }
    const auto converter = static_cast<iconv_t>(converter_);
    std::string converted;
    for (std::size_t at = 0; at < utf8.size();) {
        const std::size_t length =
            std::min(SequenceLength(static_cast<unsigned char>(utf8[at])), utf8.size() - at);
        std::string character(utf8.substr(at, length));
        at += length;
        char buffer[16];
        char* input = character.data();
        std::size_t inputLeft = character.size();
        char* output = buffer;
        std::size_t outputLeft = sizeof buffer;
        iconv(converter, nullptr, nullptr, nullptr, nullptr);
        if (iconv(converter, &input, &inputLeft, &output, &outputLeft) !=
                static_cast<std::size_t>(-1) &&
            inputLeft == 0) {
            converted.append(buffer, static_cast<std::size_t>(output - buffer));
        } else {
            converted += PlainFallback(character);
        }
    }
    return converted;
}

std::size_t LocaleText::shownWidth(std::string_view utf8) const {
    if (converter_ == nullptr) {
        return Utf8CharacterCount(utf8);
    }
    const std::string converted = (*this)(utf8);
    std::mbstate_t state{};
    std::size_t characters = 0;
    for (std::size_t at = 0; at < converted.size(); ++characters) {
        const std::size_t length =
            std::mbrlen(converted.data() + at, converted.size() - at, &state);
        // A byte the encoding cannot read still takes a place on the screen.
        const bool readable = length != 0 && length <= converted.size() - at;
        at += readable ? length : 1;
        if (!readable) {
            state = std::mbstate_t{};
        }
    }
    return characters;
}

} // namespace ubrr
