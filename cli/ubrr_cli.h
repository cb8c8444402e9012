#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace ubrr {

inline constexpr int kExitSuccess = 0;
inline constexpr int kExitSomeUnreachable = 1;
inline constexpr int kExitBadArguments = 2;
inline constexpr int kExitWriteFailed = 3;

// Runs the program on the arguments after its name and returns the exit code:
// results go to `out`, one line "ubrr: ..." for bad arguments to `err`.
// `decimalMark` is the one the window would use; only text for people uses it.
int RunCli(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err,
           char decimalMark);

} // namespace ubrr
