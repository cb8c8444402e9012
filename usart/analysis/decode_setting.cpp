#include "decode_setting.h"

namespace ubrr {

DecodeReport DecodeSetting(const UsartFamily& family, std::uint32_t clockHz,
                           const UsartSetting& setting, std::size_t mode) {
    DecodeReport report;
    report.family = &family;
    report.clockHz = clockHz;
    report.mode = mode;
    report.written = setting;
    const ReadSetting read = family.readSetting(clockHz, setting, mode);
    report.setting = read.setting;
    report.note = read.note;
    report.setting.actualRate = family.settingRate(clockHz, report.setting, mode);
    report.nearest = NearestStandardRate(report.setting.actualRate);
    return report;
}

} // namespace ubrr
