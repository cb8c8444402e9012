#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace ubrr {

// Writes `contents` to the file of -o, named in UTF-8, by what stands there:
// - a regular file, or nothing yet: the text goes to a new file beside it,
//   renamed over it only once completely written and closed, so the file is
//   replaced as a whole or not at all and keeps its permissions; a symbolic
//   link is followed and its target replaced, the link stays;
// - anything else (a device, a FIFO, a console, /dev/stdout): written
//   straight through, since renaming over it would destroy it.
// No temporary file is left behind, also when SIGTERM, SIGINT, SIGHUP or
// SIGXFSZ ends the program meanwhile (POSIX). Returns nothing on success, otherwise the
// system's reason in UTF-8 and in the user's language, e.g. "Brak miejsca na
// urządzeniu".
std::optional<std::string> WriteOutputFile(const std::string& path, std::string_view contents);

} // namespace ubrr
