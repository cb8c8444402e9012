#pragma once

#include "option_entry.h"

#include <string_view>

namespace ubrr {

// Every option of the command line, once, each with what reading it does.
// The reading, the help's option list and the completion files all come
// from here.

// The options in the order of the help's option list; those the help
// describes elsewhere come last.
OptionList Options();

// The option spelt `spelling` (long or short), or none.
const OptionEntry* FindOption(std::string_view spelling);

} // namespace ubrr
