#pragma once

#include "option_entry.h"

#include <string>

namespace ubrr {

// What --help prints: usage, `options`, units, limits and exit codes, in
// Polish.
std::string HelpText(OptionList options);

// What --version prints: "ubrr " and the project's version.
std::string VersionText();

} // namespace ubrr
