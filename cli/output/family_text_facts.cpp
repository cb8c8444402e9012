#include "family_text_facts.h"

namespace ubrr {

FamilyTextFacts TextFactsOf(const FamilyList& families, const UsartFamily& family) {
    FamilyTextFacts facts;
    facts.keyword = family.keyword();
    facts.chipSeries = family.chipSeries();
    facts.registers = family.registerSummary();
    for (const SettingField& field : family.settingFields()) {
        facts.decodeFields.push_back(field.name);
    }
    facts.headerPrefix = family.headerPrefix();
    facts.isDefault = &family == &families.defaultFamily();
    return facts;
}

std::vector<FamilyTextFacts> TextFactsOf(const FamilyList& families) {
    std::vector<FamilyTextFacts> all;
    for (const UsartFamily* family : families.families()) {
        all.push_back(TextFactsOf(families, *family));
    }
    return all;
}

} // namespace ubrr
