#include "system_error_text.h"

#include <cstring>
#include <iconv.h>
#include <langinfo.h>

namespace ubrr {
namespace {

// strerror speaks the locale's character set (ISO-8859-2 under
// pl_PL.ISO-8859-2); the program's messages are UTF-8 until they are printed.
std::string Utf8FromLocaleCharset(std::string text) {
    const iconv_t converter = iconv_open("UTF-8", nl_langinfo(CODESET));
    if (converter == reinterpret_cast<iconv_t>(-1)) {
        return text;
    }
    std::string utf8(text.size() * 4, '\0');
    char* input = text.data();
    std::size_t inputLeft = text.size();
    char* output = utf8.data();
    std::size_t outputLeft = utf8.size();
    const bool converted =
        iconv(converter, &input, &inputLeft, &output, &outputLeft) != static_cast<std::size_t>(-1);
    iconv_close(converter);
    if (!converted) {
        return text;
    }
    utf8.resize(utf8.size() - outputLeft);
    return utf8;
}

} // namespace

std::string SystemErrorText(int code) {
    return Utf8FromLocaleCharset(std::strerror(code));
}

} // namespace ubrr
