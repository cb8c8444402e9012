#include "selector_pairs.h"

#include "selector_tables.h"

std::vector<SelectorPair> AllSelectorPairs() {
    std::vector<SelectorPair> pairs;
    for (std::int32_t crystal = 0; crystal < ubrr::CrystalTable.size(); ++crystal) {
        for (std::int32_t baudRate = 0; baudRate < ubrr::BaudRateTable.size(); ++baudRate) {
            pairs.push_back({crystal, baudRate});
        }
    }
    return pairs;
}

std::string PairName(const SelectorPair& pair) {
    return std::to_string(ubrr::CrystalTable.value(pair.crystalIndex)) + '/' +
           std::to_string(ubrr::BaudRateTable.value(pair.baudRateIndex));
}
