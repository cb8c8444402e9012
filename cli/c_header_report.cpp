#include "report_fields.h"
#include "report_formats.h"

namespace ubrr {
namespace {

// Why the setting is not trusted, for #error or #warning; only our own texts
// and digits, so the quoted string needs no escaping.
std::string VerdictReason(const RateReport& report, const ModeReport& mode) {
    const ToleranceBounds& limit =
        mode.verdict == Verdict::OutOfTolerance ? mode.limits.marginal : mode.limits.ok;
    return "ubrr: " + std::to_string(report.baud) + " bit/s przy zegarze " +
           std::to_string(report.clockHz) + " Hz: błąd " +
           PercentText(mode.errorPercent, '.', true) + " % " +
           (mode.verdict == Verdict::OutOfTolerance ? "poza tolerancją " : "poza zaleceniem ") +
           BoundsText(limit, '.');
}

} // namespace

void WriteCHeader(std::ostream& out, const RateReport& report, const std::string& prefix) {
    const ModeReport& mode = RecommendedMode(report);
    const std::uint32_t value = mode.registerValue;
    const std::string guard = prefix + "_SETTINGS_H";
    out << "/* Wygenerowane przez ubrr: zegar " << report.clockHz << " Hz, " << report.baud
        << " bit/s, tryb " << ModeName(mode.mode) << ".\n"
        << " * Rzeczywista prędkość " << RateText(mode.actualRate, '.') << " bit/s, błąd "
        << PercentText(mode.errorPercent, '.', true) << " %, " << VerdictText(report, mode)
        << " dla " << report.tolerance.frameBits << " bitów danych i parzystości. */\n"
        << "#ifndef " << guard << "\n"
        << "#define " << guard << "\n\n";
    if (mode.verdict == Verdict::OutOfTolerance) {
        out << "#error \"" << VerdictReason(report, mode) << "\"\n\n";
    } else if (mode.verdict == Verdict::Marginal) {
        out << "#warning \"" << VerdictReason(report, mode) << "\"\n\n";
    }
    out << "#define " << prefix << "_CLOCK_HZ " << report.clockHz << "UL\n"
        << "#define " << prefix << "_BAUD " << report.baud << "UL\n"
        << "#define " << prefix << "_VALUE " << value << "\n"
        << "#define " << prefix << "_HIGH " << HighByteText(value) << "\n"
        << "#define " << prefix << "_LOW " << LowByteText(value) << "\n"
        << "#define " << prefix << "_USE_2X " << (mode.mode == SpeedMode::Double ? 1 : 0) << "\n";
    if (prefix == kDefaultHeaderPrefix) {
        // The names of avr-libc's <util/setbaud.h>; only for the default
        // prefix, since two USARTs' headers would otherwise clash on them.
        out << "\n#define UBRRH_VALUE " << HighByteText(value) << "\n"
            << "#define UBRRL_VALUE " << LowByteText(value) << "\n"
            << "#define USE_2X " << (mode.mode == SpeedMode::Double ? 1 : 0) << "\n";
    }
    out << "\n#endif\n";
}

} // namespace ubrr
