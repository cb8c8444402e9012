#include "decimal_mark.h"
#include "ubrr_cli.h"

#include <clocale>
#include <iostream>

int main(int argc, char** argv) {
    // Only the decimal mark is taken from the locale; every number is written
    // by the program's own code, never by the C library.
    std::setlocale(LC_ALL, "");
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    return ubrr::RunCli(arguments, std::cout, std::cerr, ubrr::LocaleDecimalMark());
}
