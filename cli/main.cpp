#include "system_console.h"
#include "ubrr_cli.h"

#include <iostream>

int main(int argc, char** argv) {
    ubrr::UseUtf8ConsoleOutput();
    const int exitCode = ubrr::RunCli(ubrr::Utf8Arguments(argc, argv), std::cout, std::cerr,
                                      ubrr::UserDecimalMark());
    // Results that never arrived, say on a full disk, are no success.
    if (!std::cout.flush()) {
        std::cerr << "ubrr: nie można zapisać wyników\n";
        return ubrr::kExitWriteFailed;
    }
    return exitCode;
}
