#include "math_errors.h"
#include "register_test_helpers.h"

#include <cstdint>
#include <gtest/gtest.h>

namespace ubrr {
namespace {

enum class Failure { None, ZeroDivide, InvalidOp };

// Runs the computation the way the window does, catching through the common
// base, and tells which failure it raised.
Failure ComputeAndCatch(SelectionState& state) {
    try {
        ComputeRegisterResult(state);
    } catch (const EMathError& error) {
        if (dynamic_cast<const EZeroDivide*>(&error) != nullptr) {
            return Failure::ZeroDivide;
        }
        if (dynamic_cast<const EInvalidOp*>(&error) != nullptr) {
            return Failure::InvalidOp;
        }
        ADD_FAILURE() << "unexpected failure: " << error.what();
    }
    return Failure::None;
}

constexpr double kPreviousUbrr = 207.33333333333334;
constexpr double kPreviousError = 0.0016103059581320908;

struct FailureCase {
    const char* name;
    std::int32_t crystalHz;
    std::int32_t baudRate;
    Failure expected;
    double ubrrAfter; // the previous value when the first division fails
};

const FailureCase kFailures[] = {
    {"register value just below 1", 1200000, 38400, Failure::ZeroDivide, 0.953125},
    {"register value between -1 and 0", 1200000, 76800, Failure::ZeroDivide, -0.0234375},
    {"register value exactly 0 is 0 / 0", 16, 1, Failure::InvalidOp, 0.0},
    {"rate 0", 1000000, 0, Failure::ZeroDivide, kPreviousUbrr},
    {"frequency and rate 0 is 0 / 0", 0, 0, Failure::InvalidOp, kPreviousUbrr},
};

TEST(ComputeRegisterResult, FailureKeepsPreviousErrorRatio) {
    for (const auto& c : kFailures) {
        SelectionState state{c.crystalHz, c.baudRate, kPreviousError, kPreviousUbrr};
        EXPECT_EQ(ComputeAndCatch(state), c.expected) << c.name;
        EXPECT_EQ(state.CrystalFrequency, c.crystalHz) << c.name;
        EXPECT_EQ(state.BaudRate, c.baudRate) << c.name;
        EXPECT_EQ(state.UbrrValue, c.ubrrAfter) << c.name;
        EXPECT_EQ(state.ErrorRatio, kPreviousError) << c.name;
    }
}

TEST(ComputeRegisterResult, RecoversAfterEveryKindOfFailure) {
    const RegisterResult expected = ComputeForIndices(8, 13);
    const ResultTexts expectedTexts = FormatTexts(expected, ',');

    for (const auto& c : kFailures) {
        SelectionState state{c.crystalHz, c.baudRate, kPreviousError, kPreviousUbrr};
        ASSERT_NE(ComputeAndCatch(state), Failure::None) << c.name;
        ApplySelections(state, 8, 13);
        const RegisterResult actual = ComputeRegisterResult(state);
        ExpectSameResult(actual, expected);
        EXPECT_EQ(state.UbrrValue, expected.UbrrValue) << c.name;
        EXPECT_EQ(state.ErrorRatio, expected.ErrorRatio) << c.name;
        const ResultTexts texts = FormatTexts(actual, ',');
        EXPECT_EQ(texts.UbrrText, expectedTexts.UbrrText) << c.name;
        EXPECT_EQ(texts.RegisterText, expectedTexts.RegisterText) << c.name;
        EXPECT_EQ(texts.ErrorText, expectedTexts.ErrorText) << c.name;
    }
}

TEST(UnreachableMessage, ExactUtf8Text) {
    EXPECT_EQ(UnreachableMessage, "Warto\xC5\x9B\xC4\x87 nie mo\xC5\xBC"
                                  "e zosta\xC4\x87 osi\xC4\x85gni\xC4\x99ta!");
}

} // namespace
} // namespace ubrr
