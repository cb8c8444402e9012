#pragma once

#include "receiver_tolerance.h"

#include <cstdint>
#include <string>
#include <vector>

namespace ubrr {

enum class OutputKind { Text, Tsv, Json, CHeader, Window, Help, Version };

struct Request {
    OutputKind output = OutputKind::Text;
    std::uint32_t clockHz = 0;
    std::vector<std::uint32_t> bauds; // the standard rates when none is given
    int frameBits = kDefaultFrameBits;
};

struct CommandLine {
    Request request;
    std::string error; // one line naming the bad argument; empty when understood
};

// The rates covered when none is given: the window's fourteen, then 250k, 500k
// and 1M.
std::vector<std::uint32_t> StandardRates();

// Reads the arguments after the program name:
//   CLOCK [BAUD ...] [--bits N] [--format text|tsv|json | --header]
//   --window | --help | --version
// Options may stand anywhere and take their value as the next argument or
// after '='. An argument starting with '-' and a digit is a (negative) number,
// not an option. --help and --version win over everything that follows them.
CommandLine ParseCommandLine(const std::vector<std::string>& arguments);

} // namespace ubrr
