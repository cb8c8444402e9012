#pragma once

#include <string>
#include <string_view>

namespace ubrr {

// The program's UTF-8 and the UTF-16 that Windows' wide calls take, one into
// the other. Invalid input (a lone surrogate, a stray byte) becomes U+FFFD
// rather than vanishing.
std::string Utf8FromWide(std::wstring_view wide);
std::wstring WideFromUtf8(std::string_view utf8);

} // namespace ubrr
