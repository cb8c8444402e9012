#include "polish_receiver_sources.h"
#include "program_families.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace ubrr {
namespace {

// A family added without saying where its verdicts come from would print its
// table with no word on it; a sentence whose family is gone is left over.
TEST(ReceiverSources, OneSentenceForEveryFamilyOfTheProgram) {
    const std::vector<const UsartFamily*>& families = ProgramFamilies().families();
    for (const UsartFamily* family : families) {
        EXPECT_EQ(std::count_if(std::begin(kPolishReceiverSources),
                                std::end(kPolishReceiverSources),
                                [family](const PolishReceiverSource& source) {
                                    return source.keyword == family->facts().keyword;
                                }),
                  1)
            << family->facts().keyword;
    }
    EXPECT_EQ(std::size(kPolishReceiverSources), families.size());
}

} // namespace
} // namespace ubrr
