// Writes the shells' completion files from the option table, or with
// --check tells whether the files in a directory are what it would write.
#include "completion_scripts.h"
#include "kept_files.h"

int main(int argc, char** argv) {
    return ubrr::WriteOrCheckKeptFiles(
        argc, argv, {"ubrr_completions", "tabeli opcji", "ubrr_completions_update"},
        {{"ubrr.bash", ubrr::BashCompletion}, {"_ubrr", ubrr::ZshCompletion}});
}
