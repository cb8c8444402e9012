#include "system_error_text.h"
#include "wide_text_windows.h"

#include <windows.h>

namespace ubrr {

std::string SystemErrorText(int code) {
    wchar_t* text = nullptr;
    // Language 0: the user's own, else the system's, else English.
    const DWORD length = ::FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, static_cast<DWORD>(code), 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    if (length == 0) {
        return "błąd systemu " + std::to_string(code);
    }
    std::wstring_view message(text, length);
    // Windows ends its texts with a full stop and a line break; the program's
    // messages end with neither.
    while (!message.empty() && (message.back() == L'\n' || message.back() == L'\r' ||
                                message.back() == L' ' || message.back() == L'.')) {
        message.remove_suffix(1);
    }
    std::string utf8 = Utf8FromWide(message);
    ::LocalFree(text);
    return utf8;
}

} // namespace ubrr
