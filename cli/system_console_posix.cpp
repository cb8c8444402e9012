#include "decimal_separator.h"
#include "system_console.h"

#include <clocale>

namespace ubrr {

std::vector<std::string> Utf8Arguments(int argc, char** argv) {
    return std::vector<std::string>(argv + 1, argv + argc);
}

char UserDecimalMark() {
    // Only the decimal mark is taken from the locale; every number is written
    // by the program's own code, never by the C library.
    std::setlocale(LC_ALL, "");
    const std::lconv* conventions = std::localeconv();
    if (conventions == nullptr || conventions->decimal_point == nullptr) {
        return '.';
    }
    return DecimalMarkFrom(conventions->decimal_point);
}

void UseUtf8ConsoleOutput() {}

} // namespace ubrr
