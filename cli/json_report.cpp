#include "report_fields.h"
#include "report_formats.h"

namespace ubrr {
namespace {

// Raised whenever a field changes meaning or goes; new fields keep it.
constexpr int kJsonSchema = 2;

// Every value written is a number, a literal or a fixed text of our own, so
// no string needs escaping.
void WriteMode(std::ostream& out, const ModeReport& mode) {
    const std::uint32_t value = mode.registerValue;
    const VerdictLimits& limits = mode.limits;
    out << "{\"ubrr\": " << value << ", \"ubrr_hex\": \"" << RegisterHexText(value)
        << "\", \"ubrr_high\": \"" << HighByteText(value) << "\", \"ubrr_low\": \""
        << LowByteText(value) << "\", \"actual_baud\": " << RateText(mode.actualRate, '.')
        << ", \"error_percent\": " << PercentText(mode.errorPercent, '.', false)
        << ", \"ok_low_percent\": " << PercentText(limits.ok.lowestPercent, '.', false)
        << ", \"ok_high_percent\": " << PercentText(limits.ok.highestPercent, '.', false)
        << ", \"marginal_low_percent\": " << PercentText(limits.marginal.lowestPercent, '.', false)
        << ", \"marginal_high_percent\": "
        << PercentText(limits.marginal.highestPercent, '.', false) << ", \"verdict\": \""
        << VerdictKey(mode.verdict) << "\", \"within_tolerance\": "
        << (mode.verdict != Verdict::OutOfTolerance ? "true" : "false") << '}';
}

} // namespace

void WriteJsonReport(std::ostream& out, const std::vector<RateReport>& reports) {
    out << "{\n  \"schema\": " << kJsonSchema << ",\n  \"rates\": [";
    const char* separator = "\n";
    for (const RateReport& report : reports) {
        out << separator << "    {\n"
            << "      \"clock_hz\": " << report.clockHz << ",\n"
            << "      \"baud\": " << report.baud << ",\n"
            << "      \"bits\": " << report.tolerance.frameBits << ",\n";
        for (SpeedMode mode : kSpeedModes) {
            out << "      \"" << ModeKey(mode) << "\": ";
            WriteMode(out, ModeOf(report, mode));
            out << ",\n";
        }
        out << "      \"recommended\": \"" << ModeKey(report.recommended) << "\",\n"
            << "      \"usable\": " << (Usable(report) ? "true" : "false") << "\n    }";
        separator = ",\n";
    }
    out << "\n  ]\n}\n";
}

} // namespace ubrr
