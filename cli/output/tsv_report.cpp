#include "clock_range_text.h"
#include "register_fields.h"
#include "report_fields.h"
#include "report_formats.h"

namespace ubrr {
namespace {

// The setting's register fields, then the family's figures beside it (empty
// cells where there are none, as in the synchronous row).
void WriteRegisterCells(std::ostream& out, const UsartFamily& family, const UsartSetting& setting,
                        const std::vector<RegisterField>& details) {
    for (const RegisterField& field : RegisterFields(family, setting)) {
        out << field.text << '\t';
    }
    for (const RegisterField& detail : details) {
        out << detail.text << '\t';
    }
}

} // namespace

void WriteTsvReport(std::ostream& out, const std::vector<RateReport>& reports) {
    if (reports.empty()) {
        return;
    }
    out << "clock_hz\tbaud\tbits\tmode\t";
    for (const FieldColumn& column : reports.front().family->facts().columns) {
        out << column.key << '\t';
    }
    for (const RegisterField& detail : DetailTitles(reports.front())) {
        out << detail.key << '\t';
    }
    // The worst bit's error only for a family whose bits differ in length.
    const bool worstBit = reports.front().modes.front().worstBitErrorPercent.has_value();
    // The clock's accuracy and the judged errors at its ends only with --clock-error.
    const bool clockRange = reports.front().clockRange.has_value();
    out << "actual_baud\terror_percent\t" << (worstBit ? "worst_bit_error_percent\t" : "")
        << (clockRange ? "clock_error_percent\terror_low_percent\terror_high_percent\t" : "")
        << "ok_low_percent\tok_high_percent\tmarginal_low_percent"
           "\tmarginal_high_percent\tverdict\twithin_tolerance\tusable\trecommended\tfamily\n";
    for (const RateReport& report : reports) {
        const std::string_view family = report.family->facts().keyword;
        for (const ModeReport& setting : report.modes) {
            const std::array<std::string, 4> limits = LimitTexts(setting.limits, "");
            // within_tolerance, then usable: the same, as in the JSON.
            const char* const usable = UsableVerdict(setting.verdict) ? "true" : "false";
            out << report.clockHz << '\t' << report.baud << '\t' << report.tolerance.frameBits
                << '\t' << ModeKey(*report.family, setting.mode) << '\t';
            WriteRegisterCells(out, *report.family, setting.setting,
                               DetailFields(report, setting.setting, setting.mode, '.'));
            out << RateText(setting.setting.actualRate, '.') << '\t'
                << PercentText(setting.errorPercent, '.', false) << '\t';
            if (worstBit) {
                out << PercentText(*setting.worstBitErrorPercent, '.', false) << '\t';
            }
            if (clockRange) {
                out << ExactDecimalText(*report.clockErrorPercent, '.') << '\t'
                    << PercentText(setting.clockEnds->lowPercent, '.', false) << '\t'
                    << PercentText(setting.clockEnds->highPercent, '.', false) << '\t';
            }
            out << limits[0] << '\t' << limits[1] << '\t' << limits[2] << '\t' << limits[3] << '\t'
                << VerdictKey(setting.verdict) << '\t' << usable << '\t' << usable << '\t'
                << (report.recommended == setting.mode ? "true" : "false") << '\t' << family
                << '\n';
        }
        if (report.sync) {
            // No limits and no verdict: the clock travels with the data.
            out << report.clockHz << '\t' << report.baud << '\t' << report.tolerance.frameBits
                << '\t' << kSyncModeKey << '\t';
            WriteRegisterCells(out, *report.family, report.sync->setting, DetailTitles(report));
            out << RateText(report.sync->setting.actualRate, '.') << '\t'
                << PercentText(report.sync->errorPercent, '.', false) << '\t'
                << (worstBit ? "\t" : "") << (clockRange ? "\t\t\t" : "") << "\t\t\t\t\t\t\tfalse\t"
                << family << '\n';
        }
    }
}

} // namespace ubrr
