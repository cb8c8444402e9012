#pragma once

#include <string>

namespace ubrr {

// The sections of the manual page made from the program's own data, in roff:
// the SYNOPSIS from kSynopsis, and an item for each family with its chips,
// decode fields and header prefix from its descriptor.
std::string ManualSynopsis();
std::string ManualFamilyItems();

} // namespace ubrr
