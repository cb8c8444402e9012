#include "report_fields.h"
#include "report_formats.h"

namespace ubrr {

void WriteTsvReport(std::ostream& out, const std::vector<RateReport>& reports) {
    out << "clock_hz\tbaud\tbits\tmode\tubrr\tubrr_hex\tubrr_high\tubrr_low\tactual_baud"
           "\terror_percent\tok_low_percent\tok_high_percent\tmarginal_low_percent"
           "\tmarginal_high_percent\tverdict\twithin_tolerance\trecommended\n";
    for (const RateReport& report : reports) {
        for (SpeedMode mode : kSpeedModes) {
            const ModeReport& setting = ModeOf(report, mode);
            const std::uint32_t value = setting.registerValue;
            const VerdictLimits& limits = setting.limits;
            out << report.clockHz << '\t' << report.baud << '\t' << report.tolerance.frameBits
                << '\t' << ModeKey(mode) << '\t' << value << '\t' << RegisterHexText(value) << '\t'
                << HighByteText(value) << '\t' << LowByteText(value) << '\t'
                << RateText(setting.actualRate, '.') << '\t'
                << PercentText(setting.errorPercent, '.', false) << '\t'
                << PercentText(limits.ok.lowestPercent, '.', false) << '\t'
                << PercentText(limits.ok.highestPercent, '.', false) << '\t'
                << PercentText(limits.marginal.lowestPercent, '.', false) << '\t'
                << PercentText(limits.marginal.highestPercent, '.', false) << '\t'
                << VerdictKey(setting.verdict) << '\t'
                << (setting.verdict != Verdict::OutOfTolerance ? "true" : "false") << '\t'
                << (report.recommended == mode ? "true" : "false") << '\n';
        }
    }
}

} // namespace ubrr
