#pragma once

#include <string>
#include <string_view>

namespace ubrr {

// Replaces the file at `path` with `contents` as a whole or not at all: the
// text goes to a new file beside it, which is renamed over `path` only once
// it is completely written and closed. On failure `path` is untouched, no
// temporary file is left, and the result is false.
bool WriteFileAtomically(const std::string& path, std::string_view contents);

} // namespace ubrr
