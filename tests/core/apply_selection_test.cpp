#include "register_test_helpers.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <limits>
#include <string_view>

namespace ubrr {
namespace {

struct EntryCase {
    const SelectorTable* table;
    std::int32_t index;
    std::string_view displayText;
    std::int32_t value;
};

const EntryCase kEntries[] = {
    {&CrystalTable, 0, "1 MHz", 1000000},   {&CrystalTable, 1, "1,2 MHz", 1200000},
    {&CrystalTable, 2, "4 MHz", 4000000},   {&CrystalTable, 3, "8 MHz", 8000000},
    {&CrystalTable, 4, "9,6 MHz", 9600000}, {&CrystalTable, 5, "10 MHz", 10000000},
    {&CrystalTable, 6, "12 MHz", 12000000}, {&CrystalTable, 7, "16 MHz", 16000000},
    {&CrystalTable, 8, "20 MHz", 20000000}, {&BaudRateTable, 0, "300", 300},
    {&BaudRateTable, 1, "600", 600},        {&BaudRateTable, 2, "1200", 1200},
    {&BaudRateTable, 3, "2400", 2400},      {&BaudRateTable, 4, "4800", 4800},
    {&BaudRateTable, 5, "9600", 9600},      {&BaudRateTable, 6, "14400", 14400},
    {&BaudRateTable, 7, "19200", 19200},    {&BaudRateTable, 8, "28800", 28800},
    {&BaudRateTable, 9, "38400", 38400},    {&BaudRateTable, 10, "57600", 57600},
    {&BaudRateTable, 11, "76800", 76800},   {&BaudRateTable, 12, "115200", 115200},
    {&BaudRateTable, 13, "230400", 230400},
};

TEST(SelectorTables, EntriesInSelectorOrder) {
    EXPECT_EQ(CrystalTable.size(), 9);
    EXPECT_EQ(BaudRateTable.size(), 14);
    for (const auto& entry : kEntries) {
        EXPECT_EQ(entry.table->displayText(entry.index), entry.displayText);
        EXPECT_EQ(entry.table->value(entry.index), entry.value) << entry.displayText;
        EXPECT_EQ(ApplySelection(*entry.table, entry.index, 0), entry.value) << entry.displayText;
    }
}

constexpr std::int32_t kCurrent = 8000000;

struct OutsideCase {
    const SelectorTable* table;
    std::int32_t index;
};

// Any index naming no entry keeps the current value: read as unsigned,
// negative indices lie beyond the last entry as well.
const OutsideCase kOutside[] = {
    {&CrystalTable, -1},
    {&CrystalTable, 9},
    {&CrystalTable, -2},
    {&CrystalTable, std::numeric_limits<std::int32_t>::min()},
    {&CrystalTable, std::numeric_limits<std::int32_t>::max()},
    {&BaudRateTable, -1},
    {&BaudRateTable, 14},
    {&BaudRateTable, 100},
    {&BaudRateTable, std::numeric_limits<std::int32_t>::min()},
};

TEST(ApplySelection, IndexOutsideTableKeepsCurrentValue) {
    for (const auto& c : kOutside) {
        EXPECT_EQ(ApplySelection(*c.table, c.index, kCurrent), kCurrent) << c.index;
    }
}

TEST(ApplySelection, CrystalMinusOneKeepsFrequencyWhileRateFollows) {
    SelectionState state;
    ApplySelections(state, 3, 5); // 8 MHz, 9600
    ComputeRegisterResult(state);
    ApplySelections(state, -1, 7);
    EXPECT_EQ(state.CrystalFrequency, 8000000);
    EXPECT_EQ(state.BaudRate, 19200);

    ExpectSameResult(ComputeRegisterResult(state), ComputeForIndices(3, 7));
}

TEST(ApplySelection, BothMinusOneRepeatsPreviousComputation) {
    SelectionState state;
    ApplySelections(state, 8, 13); // 20 MHz, 230400
    const RegisterResult first = ComputeRegisterResult(state);
    ApplySelections(state, -1, -1);
    EXPECT_EQ(state.CrystalFrequency, 20000000);
    EXPECT_EQ(state.BaudRate, 230400);
    ExpectSameResult(ComputeRegisterResult(state), first);
}

} // namespace
} // namespace ubrr
