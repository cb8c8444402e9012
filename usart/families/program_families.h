#pragma once

#include "usart_families.h"

namespace ubrr {

// The families the programs offer, one folder each beside this file, in the
// order program_families.cpp lists them; the first, classic, is the default.
// `ubrr --family list` shows them all.
const FamilyList& ProgramFamilies();

} // namespace ubrr
