#include "usart_families.h"

#include "ascii_text.h"

#include <algorithm>

namespace ubrr {

// Each in its own file under families/.
const UsartFamily& ClassicFamily();
const UsartFamily& Baud16Family();
const UsartFamily& XmegaFamily();
const UsartFamily& SamdFamily();
const UsartFamily& Stm32Family();
const UsartFamily& Stm32F1Family();
const UsartFamily& Stm32LpuartFamily();
const UsartFamily& Pl011Family();
const UsartFamily& PicFamily();
const UsartFamily& PicUartFamily();
const UsartFamily& Esp32Family();
const UsartFamily& Esp32LaterFamily();
const UsartFamily& Mcs51Family();
const UsartFamily& Mcs52Timer2Family();
const UsartFamily& Nrf52UarteFamily();
const UsartFamily& Nrf52UartFamily();
const UsartFamily& Msp430Family();

namespace {

bool ByName(const FamilyName& a, const FamilyName& b) {
    return a.name < b.name;
}

} // namespace

FamilyList::FamilyList(std::vector<const UsartFamily*> families)
    : families_(std::move(families)), default_(families_.front()) {
    const auto chosen = std::find_if(families_.begin(), families_.end(),
                                     [](const UsartFamily* family) { return family->isDefault(); });
    if (chosen != families_.end()) {
        default_ = *chosen;
    }
    std::vector<FamilyName> chips;
    for (const UsartFamily* family : families_) {
        names_.push_back(FamilyName{family->keyword(), family});
        for (const std::string_view chip : family->chips()) {
            chips.push_back(FamilyName{chip, family});
        }
    }
    std::sort(names_.begin(), names_.end(), ByName);
    std::sort(chips.begin(), chips.end(), ByName);
    names_.insert(names_.end(), chips.begin(), chips.end());
}

const UsartFamily* FamilyList::find(std::string_view name) const {
    for (const FamilyName& known : names_) {
        if (SameIgnoringAsciiCase(known.name, name)) {
            return known.family;
        }
    }
    return nullptr;
}

const FamilyList& ProgramFamilies() {
    static const FamilyList families(
        {&ClassicFamily(), &Baud16Family(), &XmegaFamily(), &Stm32Family(), &Stm32F1Family(),
         &Stm32LpuartFamily(), &SamdFamily(), &Pl011Family(), &PicFamily(), &PicUartFamily(),
         &Esp32Family(), &Esp32LaterFamily(), &Nrf52UarteFamily(), &Nrf52UartFamily(),
         &Msp430Family(), &Mcs51Family(), &Mcs52Timer2Family()});
    return families;
}

std::optional<std::size_t> FindMode(const UsartFamily& family, std::string_view word) {
    const std::vector<UsartMode>& modes = family.modes();
    for (std::size_t i = 0; i < modes.size(); ++i) {
        if (SameIgnoringAsciiCase(modes[i].keyword, word) ||
            std::any_of(
                modes[i].aliases.begin(), modes[i].aliases.end(),
                [word](std::string_view alias) { return SameIgnoringAsciiCase(alias, word); })) {
            return i;
        }
    }
    return std::nullopt;
}

} // namespace ubrr
