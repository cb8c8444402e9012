#pragma once

#include <string>
#include <vector>

namespace ubrr {

// What the program takes from the system it runs on, and the console set-up
// its Polish output needs. One implementation for POSIX, one for Windows.

// The arguments after the program's name, in UTF-8. Windows hands argv over
// in the ANSI code page, which lacks most letters (Polish ones under a western
// code page), so there they come from the wide command line instead.
std::vector<std::string> Utf8Arguments(int argc, char** argv);

// The user's decimal mark by the window's rule: on POSIX the LC_NUMERIC
// decimal point of the environment's locale, on Windows the decimal symbol of
// the user's regional settings.
char UserDecimalMark();

// Lets the console show UTF-8 output. On Windows the console's output code
// page becomes UTF-8 until the program ends, then the old one comes back,
// since the console keeps it after the program; elsewhere the terminal's
// locale already decides and nothing changes.
void UseUtf8ConsoleOutput();

} // namespace ubrr
