#include "nearest_standard_rate.h"
#include "selector_tables.h"

#include <gtest/gtest.h>
#include <vector>

namespace ubrr {
namespace {

// The rates a bare `ubrr CLOCK` covers start with the window's own list, so
// that the two programs answer for the same rates.
TEST(StandardRates, BeginWithTheWindowsRatesThenTheFastOnes) {
    std::vector<std::uint32_t> expected;
    for (std::int32_t i = 0; i < BaudRateTable.size(); ++i) {
        expected.push_back(static_cast<std::uint32_t>(BaudRateTable.value(i)));
    }
    expected.insert(expected.end(), {250000, 500000, 1000000});
    EXPECT_EQ(StandardRates(), expected);
}

} // namespace
} // namespace ubrr
