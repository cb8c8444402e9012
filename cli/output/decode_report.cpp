#include "decode_report.h"

#include "register_fields.h"
#include "report_fields.h"

namespace ubrr {

void WriteDecodeText(std::ostream& out, const DecodeReport& report, char decimalMark) {
    const UsartFamily& family = *report.family;
    const std::vector<SettingField> fields = family.facts().settingFields;
    out << "Zegar: " << report.clockHz << " Hz";
    for (std::size_t i = 0; i < fields.size(); ++i) {
        out << ", " << fields[i].name << ' ' << report.setting.fields[i];
    }
    out << ", tryb " << ModeName(family, report.mode) << '\n'
        << "Rzeczywista prędkość: " << RateText(report.setting.actualRate, decimalMark)
        << " bit/s\n"
        << "Najbliższa standardowa: " << report.nearest.rate << " bit/s, błąd "
        << PercentText(report.nearest.errorPercent, decimalMark, true) << " %\n";
}

void WriteDecodeJson(std::ostream& out, const DecodeReport& report) {
    const UsartFamily& family = *report.family;
    out << "{\"family\": \"" << family.facts().keyword << "\", \"clock_hz\": " << report.clockHz
        << ", \"mode\": \"" << ModeKey(family, report.mode) << "\", "
        << JsonSettingMembers(family, report.setting)
        << ", \"nearest_baud\": " << report.nearest.rate
        << ", \"error_percent\": " << PercentText(report.nearest.errorPercent, '.', false) << "}\n";
}

} // namespace ubrr
