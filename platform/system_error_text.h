#pragma once

#include <string>

namespace ubrr {

// The system's own text for an error, in UTF-8 and in the user's language
// where the system has it: strerror of an errno value under the locale set
// by setlocale(LC_ALL, "") ("Nie ma takiego pliku ani katalogu"), on Windows
// FormatMessageW of a GetLastError() value ("Odmowa dostępu"), without the
// final full stop and line break.
std::string SystemErrorText(int code);

} // namespace ubrr
