#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace ubrr {

// What the program takes from the system it runs on, and the console set-up
// its Polish output needs. One implementation for POSIX, one for Windows.

// The arguments after the program's name, in UTF-8. Windows hands argv over
// in the ANSI code page, which lacks most letters (Polish ones under a western
// code page), so there they come from the wide command line instead.
std::vector<std::string> Utf8Arguments(int argc, char** argv);

// The user's decimal separator in UTF-8, as the system gives it: on POSIX the
// LC_NUMERIC decimal point of the environment's locale, on Windows the decimal
// symbol of the user's regional settings; empty when the system has none.
// The mark the texts use comes from it by the window's rule (DecimalMarkFrom).
std::string UserDecimalSeparator();

enum class StandardStream { Output, Error };

// Writes the program's text, already in the locale's character set, to
// standard output or error; false when not all of it arrived (a full disk).
// A Windows console gets it as UTF-16 through WriteConsoleW, which shows every
// letter whatever the console's code page; files and pipes, and every stream
// elsewhere, get the bytes as they are.
bool WriteStandard(StandardStream stream, std::string_view text);

} // namespace ubrr
