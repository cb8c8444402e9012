#include "system_console.h"

#include <clocale>
#include <iostream>

namespace ubrr {

std::vector<std::string> Utf8Arguments(int argc, char** argv) {
    return std::vector<std::string>(argv + 1, argv + argc);
}

std::string UserDecimalSeparator() {
    // Only the decimal mark is taken from the locale; every number is written
    // by the program's own code, never by the C library.
    std::setlocale(LC_ALL, "");
    const std::lconv* conventions = std::localeconv();
    if (conventions == nullptr || conventions->decimal_point == nullptr) {
        return "";
    }
    return conventions->decimal_point;
}

bool WriteStandard(StandardStream stream, std::string_view text) {
    std::ostream& out = stream == StandardStream::Output ? std::cout : std::cerr;
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
    return static_cast<bool>(out.flush());
}

} // namespace ubrr
