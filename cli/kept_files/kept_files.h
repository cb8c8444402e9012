#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace ubrr {

// A file the build makes from the program's own data but the repository
// keeps, so that a cross build installs it without running anything built
// for the host.
struct KeptFile {
    const char* name;
    std::string (*contents)();
};

// What a program that writes kept files says about them.
struct KeptFileWriter {
    std::string_view program;      // "ubrr_completions"
    std::string_view source;       // what they come from, after "nie odpowiada "
    std::string_view updateTarget; // the target that writes them anew
};

// The whole main() of such a program: `files` written into the directory
// the one argument names or, with --check before it, an exit code that says
// whether each is there as it would be written.
int WriteOrCheckKeptFiles(int argc, char** argv, const KeptFileWriter& writer,
                          const std::vector<KeptFile>& files);

} // namespace ubrr
