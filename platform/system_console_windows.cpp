#include "system_console.h"
#include "wide_text_windows.h"

#include <algorithm>
#include <iostream>
#include <windows.h>
// After windows.h, which it needs.
#include <shellapi.h>

namespace ubrr {
namespace {

// Pieces small enough for any console, never splitting a surrogate pair.
bool WriteConsoleText(HANDLE console, std::wstring_view text) {
    constexpr std::size_t kPiece = 8192;
    while (!text.empty()) {
        std::size_t size = std::min(text.size(), kPiece);
        if (size < text.size() && IS_HIGH_SURROGATE(text[size - 1])) {
            --size;
        }
        DWORD written = 0;
        if (!::WriteConsoleW(console, text.data(), static_cast<DWORD>(size), &written, nullptr) ||
            written == 0) {
            return false;
        }
        text.remove_prefix(written);
    }
    return true;
}

} // namespace

std::vector<std::string> Utf8Arguments(int argc, char** argv) {
    int count = 0;
    wchar_t** wide = ::CommandLineToArgvW(::GetCommandLineW(), &count);
    if (wide == nullptr) {
        // Out of memory: the ANSI arguments are still better than none.
        return std::vector<std::string>(argv + 1, argv + argc);
    }
    std::vector<std::string> arguments;
    for (int index = 1; index < count; ++index) {
        arguments.push_back(Utf8FromWide(wide[index]));
    }
    ::LocalFree(wide);
    return arguments;
}

std::string UserDecimalSeparator() {
    wchar_t separator[8] = {};
    if (::GetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, separator, 8) == 0) {
        return "";
    }
    return Utf8FromWide(separator);
}

bool WriteStandard(StandardStream stream, std::string_view text) {
    const bool output = stream == StandardStream::Output;
    const HANDLE handle = ::GetStdHandle(output ? STD_OUTPUT_HANDLE : STD_ERROR_HANDLE);
    DWORD mode = 0;
    if (::GetConsoleMode(handle, &mode)) {
        // Bytes written to a console are read in its code page (852, 1250),
        // and one switched to UTF-8 has been known to cut letters apart;
        // UTF-16 shows them whatever the code page.
        return WriteConsoleText(handle, WideFromUtf8(text));
    }
    std::ostream& out = output ? std::cout : std::cerr;
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
    return static_cast<bool>(out.flush());
}

} // namespace ubrr
