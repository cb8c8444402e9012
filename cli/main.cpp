#include "c_locale_decimal_mark.h"
#include "ubrr_cli.h"

#include <clocale>
#include <iostream>

int main(int argc, char** argv) {
    // Only the decimal mark is taken from the locale; every number is written
    // by the program's own code, never by the C library.
    std::setlocale(LC_ALL, "");
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    const int exitCode = ubrr::RunCli(arguments, std::cout, std::cerr, ubrr::LocaleDecimalMark());
    // Results that never arrived, say on a full disk, are no success.
    if (!std::cout.flush()) {
        std::cerr << "ubrr: nie można zapisać wyników\n";
        return ubrr::kExitWriteFailed;
    }
    return exitCode;
}
