#include "report_fields.h"
#include "report_formats.h"

namespace ubrr {

void WriteTsvReport(std::ostream& out, const std::vector<RateReport>& reports) {
    out << "clock_hz\tbaud\tbits\tmode\tubrr\tubrr_hex\tubrr_high\tubrr_low\tactual_baud"
           "\terror_percent\twithin_tolerance\trecommended\n";
    for (const RateReport& report : reports) {
        for (SpeedMode mode : kSpeedModes) {
            const ModeReport& setting = ModeOf(report, mode);
            out << report.clockHz << '\t' << report.baud << '\t' << report.frameBits << '\t'
                << ModeKey(mode) << '\t';
            if (setting.registerValue) {
                const std::uint32_t value = *setting.registerValue;
                out << value << '\t' << RegisterHexText(value) << '\t' << HighByteText(value)
                    << '\t' << LowByteText(value) << '\t' << RateText(setting.actualRate, '.')
                    << '\t' << PercentText(setting.errorPercent, '.', false);
            } else {
                out << "\t\t\t\t\t";
            }
            out << '\t' << (setting.withinTolerance ? "true" : "false") << '\t'
                << (report.recommended == mode ? "true" : "false") << '\n';
        }
    }
}

} // namespace ubrr
