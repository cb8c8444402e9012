#pragma once

#include "option_entry.h"
#include "text_table.h"

#include <string>

namespace ubrr {

class FamilyList;

// What --help prints: usage, `options`, units, limits and exit codes, in
// Polish, naming the families of `families`; laid out by `shown` as the
// tables are.
std::string HelpText(OptionList options, const FamilyList& families, const ShownWidth& shown);

// What --version prints: "ubrr " and the project's version.
std::string VersionText();

} // namespace ubrr
