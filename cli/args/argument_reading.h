#pragma once

#include "command_line.h"
#include "option_entry.h"

#include <cstddef>
#include <string>
#include <vector>

namespace ubrr {

// What has been read so far, and what the checks between options need.
struct ArgumentReading {
    const FamilyList* families = nullptr;
    Request request;
    std::vector<std::string> operands;
    std::string outputOption;       // the option that chose the output, for conflicts
    std::string frameOption;        // --bits or --frame, for conflicts
    std::string modeOption;         // --double or --mode, for conflicts
    std::size_t outputChoices = 0;  // how many of `given` chose the output
    std::vector<GivenOption> given; // every option, for what a command takes and conflicts
};

} // namespace ubrr
