#include "family_list.h"

#include "usart_family.h"

#include <string>

namespace ubrr {
namespace {

std::string_view RegisterDescription(UsartFamily family) {
    switch (family) {
    case UsartFamily::Baud16:
        return "USARTn.BAUD (16 bitów); megaAVR 0, tinyAVR 0/1/2, AVR Dx/EA";
    case UsartFamily::Xmega:
        return "BSEL (12 bitów) i BSCALE (-7…7); XMEGA";
    case UsartFamily::Classic:
        break;
    }
    return "UBRR (12 bitów); ATmega, ATtiny (domyślna)";
}

} // namespace

void WriteFamilyList(std::ostream& out) {
    for (const FamilyName& name : FamilyNames()) {
        const std::string padded = std::string(name.name) + std::string(15 - name.name.size(), ' ');
        if (FamilyKeyword(name.family) == name.name) {
            out << padded << RegisterDescription(name.family) << '\n';
        } else {
            out << padded << FamilyKeyword(name.family) << '\n';
        }
    }
}

} // namespace ubrr
