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

std::string JsonSettingMembers(const UsartFamily& family, const UsartSetting& setting,
                               const std::vector<RegisterField>& details) {
    std::string members;
    for (const RegisterField& field : RegisterFields(family, setting)) {
        members += (members.empty() ? "" : ", ") + JsonMember(field);
    }
    for (const RegisterField& field : details) {
        members += ", " + JsonMember(field);
    }
    return members + ", \"actual_baud\": " + RateText(setting.actualRate, '.');
}

std::vector<RegisterField> DetailFields(const RateReport& report, const UsartSetting& setting,
                                        std::size_t mode, char decimalMark) {
    const std::vector<FieldColumn>& columns = report.family->facts().detailColumns;
    std::vector<SettingDetail> details = report.family->settingDetails(
        report.clockHz, report.baud, setting, mode, report.tolerance.frameBits);
    std::vector<RegisterField> fields;
    for (std::size_t i = 0; i < columns.size(); ++i) {
        SettingDetail& detail = details[i];
        fields.push_back({columns[i].key, columns[i].title,
                          detail.percent ? PercentText(*detail.percent, decimalMark, false)
                                         : std::move(detail.text),
                          columns[i].number});
    }
    return fields;
}

std::vector<RegisterField> DetailTitles(const RateReport& report) {
    std::vector<RegisterField> titles;
    for (const FieldColumn& column : report.family->facts().detailColumns) {
        titles.push_back({column.key, column.title, "", column.number});
    }
    return titles;
}

} // namespace ubrr
