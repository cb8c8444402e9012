#include "report_fields.h"
#include "report_formats.h"
#include "text_table.h"

#include <string>

namespace ubrr {
namespace {

std::string Verdict(const RateReport& report, const ModeReport& mode) {
    if (!mode.registerValue) {
        return "nie do osiągnięcia (rejestr poza 0…4095)";
    }
    std::string verdict = mode.withinTolerance ? "w tolerancji" : "poza tolerancją";
    if (report.recommended == mode.mode) {
        verdict += ", zalecany";
    }
    return verdict;
}

std::vector<std::string> ModeRow(const RateReport& report, const ModeReport& mode,
                                 char decimalMark) {
    std::vector<std::string> row{std::to_string(report.baud), std::string(ModeName(mode.mode))};
    if (mode.registerValue) {
        const std::uint32_t value = *mode.registerValue;
        row.insert(row.end(), {std::to_string(value), RegisterHexText(value), HighByteText(value),
                               LowByteText(value), RateText(mode.actualRate, decimalMark),
                               PercentText(mode.errorPercent, decimalMark, true)});
    } else {
        row.insert(row.end(), {"-", "", "", "", "", ""});
    }
    row.push_back(Verdict(report, mode));
    return row;
}

void WriteTolerances(std::ostream& out, int frameBits, char decimalMark) {
    out << "Dopuszczalny błąd na każdym końcu łącza:";
    for (SpeedMode mode : kSpeedModes) {
        const ToleranceBounds bounds = ReceiverTolerance(frameBits, mode);
        out << (mode == SpeedMode::Normal ? " " : ", ") << ModeName(mode) << ' '
            << PercentText(bounds.lowestPercent, decimalMark, true) << "…"
            << PercentText(bounds.highestPercent, decimalMark, true) << " %";
    }
    out << '\n';
}

} // namespace

void WriteTextReport(std::ostream& out, const std::vector<RateReport>& reports, char decimalMark) {
    if (reports.empty()) {
        return;
    }
    const RateReport& first = reports.front();
    out << "Zegar: " << first.clockHz << " Hz, ramka: " << first.frameBits
        << " bitów danych i parzystości\n";
    WriteTolerances(out, first.frameBits, decimalMark);
    out << '\n';

    using Align = TextTable::Align;
    TextTable table({Align::Right, Align::Left, Align::Right, Align::Left, Align::Left, Align::Left,
                     Align::Right, Align::Right, Align::Left});
    table.addRow({"Prędkość", "Tryb", "UBRR", "Hex", "H", "L", "Rzeczywista", "Błąd %", "Werdykt"});
    for (const RateReport& report : reports) {
        for (SpeedMode mode : kSpeedModes) {
            table.addRow(ModeRow(report, ModeOf(report, mode), decimalMark));
        }
    }
    table.write(out);
}

} // namespace ubrr
