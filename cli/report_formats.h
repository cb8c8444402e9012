#pragma once

#include "rate_report.h"

#include <ostream>
#include <string>
#include <vector>

namespace ubrr {

// Every writer takes the reports of one run: one clock, one frame size.

// For people: the clock, the limits of the verdicts and a table with one row
// per rate and mode, numbers with `decimalMark`, the recommended mode marked.
// The table fits 80 columns for the usual clocks and rates; `wide` adds the
// register's hexadecimal value and bytes.
void WriteTextReport(std::ostream& out, const std::vector<RateReport>& reports, char decimalMark,
                     bool wide);

// For scripts, numbers always with '.': a header line, then one line per rate
// and mode with the fields of the JSON's modes.
void WriteTsvReport(std::ostream& out, const std::vector<RateReport>& reports);

// For scripts: {"schema": 2, "rates": [...]} with one object per rate
// (clock_hz, baud, bits, normal, double, recommended, usable); each mode has
// its register, actual rate, error, the limits of its verdict and the verdict.
void WriteJsonReport(std::ostream& out, const std::vector<RateReport>& reports);

inline constexpr const char* kDefaultHeaderPrefix = "UBRR";

// A C header with the register value of the recommended mode, its two bytes
// and whether double speed is needed, as PREFIX_VALUE, PREFIX_HIGH, ... under
// the guard PREFIX_SETTINGS_H, so two headers for two USARTs can meet. A
// setting out of tolerance stops the build with #error, a marginal one gives
// #warning.
void WriteCHeader(std::ostream& out, const RateReport& report, const std::string& prefix);

} // namespace ubrr
