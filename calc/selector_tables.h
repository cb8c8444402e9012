#pragma once

#include <cstdint>
#include <string_view>

namespace ubrr {

struct SelectorEntry {
    std::string_view displayText; // for display only, never parsed
    std::int32_t value;
};

// A constant list of selector entries; an entry's index is its position in
// its selector's list.
class SelectorTable {
  public:
    template <std::size_t N>
    constexpr explicit SelectorTable(const SelectorEntry (&entries)[N])
        : entries_(entries), size_(static_cast<std::int32_t>(N)) {}

    constexpr std::int32_t size() const { return size_; }
    constexpr std::string_view displayText(std::int32_t index) const {
        return entries_[index].displayText;
    }
    constexpr std::int32_t value(std::int32_t index) const { return entries_[index].value; }

  private:
    const SelectorEntry* entries_;
    std::int32_t size_;
};

// Crystal frequencies in Hz, "1 MHz" to "20 MHz".
extern const SelectorTable CrystalTable;
// Baud rates in bit/s, "300" to "230400".
extern const SelectorTable BaudRateTable;

// The value of the entry at `reportedIndex`, or `currentValue` when the index
// names no entry: -1 (the user typed a text of their own) or any other index
// outside the table keeps the last valid choice.
std::int32_t ApplySelection(const SelectorTable& table, std::int32_t reportedIndex,
                            std::int32_t currentValue);

} // namespace ubrr
