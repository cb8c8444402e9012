#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace ubrr {

// The program's texts are UTF-8; a terminal shows the character set of the
// user's locale. This turns one into the other, character by character:
// what the locale's set has comes out in that set (ą as 0xB1 in ISO-8859-2),
// what it lacks becomes a plain letter or mark ("ą" -> "a", "„" and "”" ->
// '"', "…" -> "..."), never bytes the terminal would misread. UTF-8 and the
// C locale, which most terminals show as UTF-8, pass unchanged.
class LocaleText {
  public:
    // The set of LC_CTYPE; call after setlocale(LC_ALL, ""). On Windows texts
    // pass unchanged: a console gets them as UTF-16, files and pipes as UTF-8.
    LocaleText();
    ~LocaleText();
    LocaleText(const LocaleText&) = delete;
    LocaleText& operator=(const LocaleText&) = delete;

    std::string operator()(std::string_view utf8) const;

    // How many characters the terminal shows for `utf8` once converted: the
    // converted text's characters, counted in the locale's own encoding.
    std::size_t shownWidth(std::string_view utf8) const;

  private:
    void* converter_ = nullptr; // an iconv descriptor; none when UTF-8 passes
};

} // namespace ubrr
