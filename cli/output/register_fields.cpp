#include "register_fields.h"

#include "report_fields.h"

namespace ubrr {

namespace {

// "key": value, the value bare when it is a number.
std::string JsonMember(const RegisterField& field) {
    const char* quote = field.number ? "" : "\"";
    return '"' + std::string(field.key) + "\": " + quote + field.text + quote;
}

} // namespace

std::string JsonSettingMembers(const UsartFamily& family, const UsartSetting& setting) {
    std::string members;
    for (const RegisterField& field : family.registerFields(setting)) {
        members += (members.empty() ? "" : ", ") + JsonMember(field);
    }
    return members + ", \"actual_baud\": " + RateText(setting.actualRate, '.');
}

std::vector<RegisterField> DetailFields(const RateReport& report, const UsartSetting& setting,
                                        std::size_t mode, char decimalMark) {
    std::vector<RegisterField> fields;
    for (SettingDetail& detail : report.family->settingDetails(report.clockHz, report.baud, setting,
                                                               mode, report.tolerance.frameBits)) {
        const bool percent = detail.percent.has_value();
        fields.push_back(
            {detail.key, detail.title,
             percent ? PercentText(*detail.percent, decimalMark, false) : std::move(detail.text),
             percent});
    }
    return fields;
}

std::vector<RegisterField> DetailTitles(const RateReport& report) {
    std::vector<RegisterField> titles =
        DetailFields(report, report.modes.front().setting, report.modes.front().mode, '.');
    for (RegisterField& title : titles) {
        title.text.clear();
    }
    return titles;
}

std::string JsonDetailMembers(const std::vector<RegisterField>& details) {
    std::string members;
    for (const RegisterField& field : details) {
        members += ", " + JsonMember(field);
    }
    return members;
}

} // namespace ubrr
