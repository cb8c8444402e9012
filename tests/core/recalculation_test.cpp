#include "math_errors.h"
#include "recalculation.h"
#include "register_test_helpers.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace ubrr {
namespace {

struct Step {
    int crystalIndex; // -1: the user's own text
    int baudIndex;
    const char* ubrrText; // nullptr: the pair cannot be reached
};

struct Sequence {
    const char* name;
    Step steps[3];
    int count;
};

// Each sequence runs on one state, as the window's recalculations do.
const Sequence kSequences[] = {
    {"first results at start", {{0, 0, "207,333333333333"}}, 1},
    {"unreachable pair", {{0, 9, nullptr}}, 1},
    {"own text keeps the crystal", {{4, 0, "1999"}, {-1, 9, "14,625"}}, 2},
    {"after a failure, results as on a fresh start",
     {{0, 0, "207,333333333333"}, {0, 13, nullptr}, {-1, 0, "207,333333333333"}},
     3},
    {"own text after a failure fails again", {{1, 9, nullptr}, {-1, -1, nullptr}}, 2},
};

TEST(RecalculateTexts, Sequences) {
    for (const Sequence& sequence : kSequences) {
        SelectionState state;
        for (int i = 0; i < sequence.count; ++i) {
            const Step& step = sequence.steps[i];
            const std::optional<ResultTexts> texts =
                RecalculateTexts(state, step.crystalIndex, step.baudIndex, ',');
            if (step.ubrrText == nullptr) {
                EXPECT_FALSE(texts.has_value()) << sequence.name << ", step " << i;
            } else {
                ASSERT_TRUE(texts.has_value()) << sequence.name << ", step " << i;
                EXPECT_EQ(texts->UbrrText, step.ubrrText) << sequence.name << ", step " << i;
            }
        }
    }
}

// The one call gives exactly what its three steps give, for every pair and
// both marks, and leaves the state as they do.
TEST(RecalculateTexts, SameAsItsStepsForEveryPair) {
    for (int c = 0; c < CrystalTable.size(); ++c) {
        for (int b = 0; b < BaudRateTable.size(); ++b) {
            for (const char mark : {',', '.'}) {
                SelectionState state{0, 0, 0.5, 0.5};
                SelectionState stepwise = state;
                const std::optional<ResultTexts> texts = RecalculateTexts(state, c, b, mark);
                ApplySelections(stepwise, c, b);
                try {
                    const ResultTexts expected = FormatTexts(ComputeRegisterResult(stepwise), mark);
                    ASSERT_TRUE(texts.has_value()) << c << " " << b;
                    EXPECT_EQ(texts->UbrrText, expected.UbrrText);
                    EXPECT_EQ(texts->RegisterText, expected.RegisterText);
                    EXPECT_EQ(texts->ErrorText, expected.ErrorText);
                } catch (const EMathError&) {
                    EXPECT_FALSE(texts.has_value()) << c << " " << b;
                }
                EXPECT_EQ(state.CrystalFrequency, stepwise.CrystalFrequency);
                EXPECT_EQ(state.BaudRate, stepwise.BaudRate);
                EXPECT_EQ(state.UbrrValue, stepwise.UbrrValue);
                EXPECT_EQ(state.ErrorRatio, stepwise.ErrorRatio);
            }
        }
    }
}

} // namespace
} // namespace ubrr
