#include "family_list.h"

#include "usart_families.h"

#include <string>

namespace ubrr {
namespace {

// "bit", "bity" or "bitów" after a count, as Polish has it.
std::string BitsText(int bits) {
    const int lastDigit = bits % 10;
    const int lastTwo = bits % 100;
    const char* noun = bits == 1 ? "bit"
                       : lastDigit >= 2 && lastDigit <= 4 && (lastTwo < 12 || lastTwo > 14)
                           ? "bity"
                           : "bitów";
    return std::to_string(bits) + " " + noun;
}

// "BSEL (12 bitów) i BSCALE (-7…7); XMEGA", and "(domyślna)" for the default.
std::string RegisterDescription(const UsartFamily& family, bool isDefault) {
    std::string registers;
    for (const RegisterSummary& summary : family.facts().registerSummary) {
        registers += (registers.empty() ? "" : " i ") + std::string(summary.name) + " (" +
                     (summary.bits > 0 ? BitsText(summary.bits) : std::string(summary.range)) + ")";
    }
    return registers + "; " + std::string(family.facts().chipSeries) +
           (isDefault ? " (domyślna)" : "");
}

} // namespace

void WriteFamilyList(std::ostream& out, const FamilyList& families, const ShownWidth& shownWidth) {
    TextTable table({TextTable::Align::Left, TextTable::Align::Left});
    for (const FamilyName& name : families.names()) {
        const std::string_view keyword = name.family->facts().keyword;
        table.addRow(
            {std::string(name.name),
             keyword == name.name
                 ? RegisterDescription(*name.family, name.family == &families.defaultFamily())
                 : std::string(keyword)});
    }
    table.write(out, shownWidth);
}

} // namespace ubrr
