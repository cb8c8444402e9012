#include "selector_tables.h"

namespace ubrr {
namespace {

constexpr SelectorEntry kCrystals[] = {
    {"1 MHz", 1000000},   {"1,2 MHz", 1200000}, {"4 MHz", 4000000},
    {"8 MHz", 8000000},   {"9,6 MHz", 9600000}, {"10 MHz", 10000000},
    {"12 MHz", 12000000}, {"16 MHz", 16000000}, {"20 MHz", 20000000},
};

constexpr SelectorEntry kBaudRates[] = {
    {"300", 300},     {"600", 600},     {"1200", 1200},     {"2400", 2400},     {"4800", 4800},
    {"9600", 9600},   {"14400", 14400}, {"19200", 19200},   {"28800", 28800},   {"38400", 38400},
    {"57600", 57600}, {"76800", 76800}, {"115200", 115200}, {"230400", 230400},
};

} // namespace

const SelectorTable CrystalTable{kCrystals};
const SelectorTable BaudRateTable{kBaudRates};

std::int32_t ApplySelection(const SelectorTable& table, std::int32_t reportedIndex,
                            std::int32_t currentValue) {
    // Read as unsigned, every negative index is beyond the last entry too.
    if (static_cast<std::uint32_t>(reportedIndex) < static_cast<std::uint32_t>(table.size())) {
        return table.value(reportedIndex);
    }
    return currentValue;
}

} // namespace ubrr
