#include "report_fields.h"
#include "report_formats.h"
#include "text_table.h"

#include <string>

namespace ubrr {
namespace {

std::vector<std::string> ModeRow(const RateReport& report, const ModeReport& mode, char decimalMark,
                                 bool wide) {
    const std::uint32_t value = mode.registerValue;
    std::vector<std::string> row{std::to_string(report.baud), std::string(ModeName(mode.mode)),
                                 std::to_string(value)};
    if (wide) {
        row.insert(row.end(), {RegisterHexText(value), HighByteText(value), LowByteText(value)});
    }
    row.insert(row.end(),
               {RateText(mode.actualRate, decimalMark),
                PercentText(mode.errorPercent, decimalMark, true), VerdictText(report, mode)});
    return row;
}

bool SameBounds(const ToleranceBounds& a, const ToleranceBounds& b) {
    return Compare(a.lowestPercent, b.lowestPercent) == 0 &&
           Compare(a.highestPercent, b.highestPercent) == 0;
}

// One line a verdict level, each mode's limits; the marginal line only when
// that level exists.
void WriteLimits(std::ostream& out, const RateReport& report, char decimalMark) {
    const auto writeLevel = [&](const char* title, ToleranceBounds VerdictLimits::*level) {
        out << title;
        for (SpeedMode mode : kSpeedModes) {
            out << (mode == SpeedMode::Normal ? " " : ", ") << ModeName(mode) << ' '
                << BoundsText(ModeOf(report, mode).limits.*level, decimalMark);
        }
        out << '\n';
    };
    writeLevel("Błąd w tolerancji:", &VerdictLimits::ok);
    const VerdictLimits& limits = report.normal.limits;
    if (!SameBounds(limits.ok, limits.marginal)) {
        writeLevel("Błąd na granicy:  ", &VerdictLimits::marginal);
    }
}

} // namespace

void WriteTextReport(std::ostream& out, const std::vector<RateReport>& reports, char decimalMark,
                     bool wide) {
    if (reports.empty()) {
        return;
    }
    const RateReport& first = reports.front();
    out << "Zegar: " << first.clockHz << " Hz, ramka: " << first.tolerance.frameBits
        << " bitów danych i parzystości\n";
    WriteLimits(out, first, decimalMark);
    out << '\n';

    using Align = TextTable::Align;
    std::vector<Align> alignments{Align::Right, Align::Left, Align::Right};
    std::vector<std::string> titles{"Prędkość", "Tryb", "UBRR"};
    if (wide) {
        alignments.insert(alignments.end(), {Align::Left, Align::Left, Align::Left});
        titles.insert(titles.end(), {"Hex", "H", "L"});
    }
    alignments.insert(alignments.end(), {Align::Right, Align::Right, Align::Left});
    titles.insert(titles.end(), {"Rzeczywista", "Błąd %", "Werdykt"});
    TextTable table(std::move(alignments));
    table.addRow(std::move(titles));
    for (const RateReport& report : reports) {
        for (SpeedMode mode : kSpeedModes) {
            table.addRow(ModeRow(report, ModeOf(report, mode), decimalMark, wide));
        }
    }
    table.write(out);
}

} // namespace ubrr
