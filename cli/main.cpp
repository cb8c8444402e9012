#include "decimal_mark.h"
#include "locale_text.h"
#include "ubrr_cli.h"

#include <clocale>
#include <iostream>
#include <sstream>

int main(int argc, char** argv) {
    // Only the decimal mark and the character set are taken from the locale;
    // every number is written by the program's own code, never by the C
    // library.
    std::setlocale(LC_ALL, "");
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    std::ostringstream results;
    std::ostringstream messages;
    const int exitCode = ubrr::RunCli(arguments, results, messages, ubrr::LocaleDecimalMark());
    // Everything for the terminal passes here, in the locale's character set.
    const ubrr::LocaleText inLocale;
    std::cerr << inLocale(messages.str()) << std::flush;
    std::cout << inLocale(results.str());
    // Results that never arrived, say on a full disk, are no success.
    if (!std::cout.flush()) {
        std::cerr << inLocale("ubrr: nie można zapisać wyników\n");
        return ubrr::kExitWriteFailed;
    }
    return exitCode;
}
