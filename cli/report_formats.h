#pragma once

#include "rate_report.h"

#include <ostream>
#include <vector>

namespace ubrr {

// Every writer takes the reports of one run: one clock, one frame size.

// For people: the clock, the receiver's tolerance and a table with one row per
// rate and mode, numbers with `decimalMark`, the recommended mode marked.
void WriteTextReport(std::ostream& out, const std::vector<RateReport>& reports, char decimalMark);

// For scripts, numbers always with '.': a header line, then one line per rate
// and mode; the register columns stay empty for a mode that cannot reach the
// rate.
void WriteTsvReport(std::ostream& out, const std::vector<RateReport>& reports);

// For scripts: an array with one object per rate (clock_hz, baud, bits,
// normal, double, recommended); a mode that cannot reach the rate has null in
// ubrr, actual_baud and error_percent.
void WriteJsonReport(std::ostream& out, const std::vector<RateReport>& reports);

// A C header with the register value of the recommended mode, its two bytes
// and whether double speed is needed. The report must have a recommended mode.
void WriteCHeader(std::ostream& out, const RateReport& report);

} // namespace ubrr
