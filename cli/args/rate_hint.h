#pragma once

#include "command_line.h"

#include <optional>
#include <string>

namespace ubrr {

// A rate above the family's fastest setting at the clock in every mode
// (clock / 8 for the AVR, FastestDivider in the message) is faster than any
// register setting, so the
// arguments probably do not say what was meant. One warning line naming every
// such rate (counting them when there are many), with the likeliest cause
// when there is one, as a command that the program accepts and in which every
// rate is within reach:
//   "16" "9600"    -> "... 9600 bit/s przekracza zegar/8 (zegar 16 Hz); czy
//                      brakuje jednostki: ubrr 16MHz 9600?"
//   "9600" "16M"   -> "... czy argumenty są zamienione: ubrr 16M 9600?"
//   "16Hz" "9600"  -> no hint: "ubrr 9600 16Hz" gives a rate in Hz.
// The hint is checked with the request's family, whose option the user keeps.
// None when every rate is within reach.
std::optional<std::string> ImplausibleRateWarning(const Request& request);

} // namespace ubrr
