#include "report_fields.h"
#include "report_formats.h"

namespace ubrr {
namespace {

// Every value written is a number, a literal or one of the fixed mode keys, so
// no string needs escaping.
void WriteMode(std::ostream& out, const ModeReport& mode) {
    out << "{\"ubrr\": ";
    if (mode.registerValue) {
        out << *mode.registerValue << ", \"actual_baud\": " << RateText(mode.actualRate, '.')
            << ", \"error_percent\": " << PercentText(mode.errorPercent, '.', false);
    } else {
        out << "null, \"actual_baud\": null, \"error_percent\": null";
    }
    out << ", \"within_tolerance\": " << (mode.withinTolerance ? "true" : "false") << '}';
}

} // namespace

void WriteJsonReport(std::ostream& out, const std::vector<RateReport>& reports) {
    out << '[';
    const char* separator = "\n";
    for (const RateReport& report : reports) {
        out << separator << "  {\n"
            << "    \"clock_hz\": " << report.clockHz << ",\n"
            << "    \"baud\": " << report.baud << ",\n"
            << "    \"bits\": " << report.frameBits << ",\n";
        for (SpeedMode mode : kSpeedModes) {
            out << "    \"" << ModeKey(mode) << "\": ";
            WriteMode(out, ModeOf(report, mode));
            out << ",\n";
        }
        out << "    \"recommended\": ";
        if (report.recommended) {
            out << '"' << ModeKey(*report.recommended) << '"';
        } else {
            out << "null";
        }
        out << "\n  }";
        separator = ",\n";
    }
    out << "\n]\n";
}

} // namespace ubrr
