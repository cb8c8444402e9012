#include "report_fields.h"
#include "report_formats.h"

namespace ubrr {

void WriteCHeader(std::ostream& out, const RateReport& report) {
    const ModeReport& mode = ModeOf(report, *report.recommended);
    const std::uint32_t value = *mode.registerValue;
    out << "/* Wygenerowane przez ubrr: zegar " << report.clockHz << " Hz, " << report.baud
        << " bit/s, tryb " << ModeName(mode.mode) << ".\n"
        << " * Rzeczywista prędkość " << RateText(mode.actualRate, '.') << " bit/s, błąd "
        << PercentText(mode.errorPercent, '.', true) << " %, "
        << (mode.withinTolerance ? "w tolerancji" : "POZA TOLERANCJĄ") << " dla "
        << report.frameBits << " bitów danych i parzystości. */\n"
        << "#ifndef UBRR_SETTINGS_H\n"
        << "#define UBRR_SETTINGS_H\n\n"
        << "#define UBRR_CLOCK_HZ " << report.clockHz << "UL\n"
        << "#define UBRR_BAUD " << report.baud << "UL\n"
        << "#define UBRR_VALUE " << value << "\n"
        << "#define UBRR_HIGH " << HighByteText(value) << "\n"
        << "#define UBRR_LOW " << LowByteText(value) << "\n"
        << "#define UBRR_USE_2X " << (mode.mode == SpeedMode::Double ? 1 : 0) << "\n\n"
        << "#endif\n";
}

} // namespace ubrr
