#pragma once

#include "rate_report.h"
#include "usart_family.h"
#include "usart_setting.h"

#include <cstddef>
#include <string>
#include <vector>

namespace ubrr {

// The family's register fields (RegisterFields, usart_family.h) as JSON members,
// numbers bare and texts quoted, then `details` (DetailFields), then the rate
// with a decimal point, in the order of the TSV's columns:
// "ubrr": 103, "ubrr_hex": "0x067", "ubrr_high": "0x00", "ubrr_low": "0x67",
// "actual_baud": 9615.385
std::string JsonSettingMembers(const UsartFamily& family, const UsartSetting& setting,
                               const std::vector<RegisterField>& details = {});

// The family's figures beside a mode's setting for the report's rate and
// frame (UsartFamily::settingDetails) in the form of register fields, so
// that each writer adds them after the registers: percentages to three
// decimals with `decimalMark`, numbers in JSON. Empty for most families.
std::vector<RegisterField> DetailFields(const RateReport& report, const UsartSetting& setting,
                                        std::size_t mode, char decimalMark);

// The same for the report's first mode, for the titles and keys of a table,
// and for the rows that have none (the synchronous one), as empty cells.
std::vector<RegisterField> DetailTitles(const RateReport& report);

} // namespace ubrr
