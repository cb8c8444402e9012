#include "math_errors.h"
#include "register_result.h"
#include "result_texts.h"
#include "selector_tables.h"

#include <gtest/gtest.h>
#include <string>

namespace ubrr {
namespace {

int CrystalIndex(std::int32_t hz) {
    for (int i = 0; i < CrystalTable.size(); ++i) {
        if (CrystalTable.value(i) == hz) {
            return i;
        }
    }
    return -1;
}

int BaudIndex(std::int32_t baud) {
    for (int i = 0; i < BaudRateTable.size(); ++i) {
        if (BaudRateTable.value(i) == baud) {
            return i;
        }
    }
    return -1;
}

SelectionState Select(std::int32_t hz, std::int32_t baud) {
    SelectionState state;
    state.CrystalFrequency = ApplySelection(CrystalTable, CrystalIndex(hz), 0);
    state.BaudRate = ApplySelection(BaudRateTable, BaudIndex(baud), 0);
    return state;
}

struct WorkedExample {
    const char* name;
    std::int32_t hz;
    std::int32_t baud;
    double ubrr;
    double error;
    std::int64_t registerValue;
};

// Doubles are the shortest decimals that read back as the expected double.
const WorkedExample kWorkedExamples[] = {
    {"first computation at start-up", 1000000, 300, 207.33333333333334, 0.0016103059581320908, 207},
    {"largest value, no upper bound", 20000000, 300, 4165.666666666667, 0.0001600640256103169,
     4166},
    {"smallest non-zero error", 16000000, 300, 3332.3333333333335, 0.00010004001600644805, 3332},
    {"exact, error zero", 9600000, 300, 1999.0, 0.0, 1999},
    {"exact half 311.5 rounds to even", 12000000, 2400, 311.5, 0.001607717041800643, 312},
    {"exact half 61.5 rounds to even", 1200000, 1200, 61.5, 0.00819672131147541, 62},
    {"largest error measured against T", 10000000, 230400, 1.7126736111111112, 0.7126736111111112,
     2},
    {"smallest value that succeeds", 1000000, 28800, 1.1701388888888888, 0.17013888888888884, 1},
    {"error from the stored double", 1000000, 2400, 25.041666666666668, 0.001666666666666714, 25},
    {"extended precision before the store", 10000000, 38400, 15.276041666666666,
     0.018402777777777737, 15},
};

TEST(ComputeRegisterResult, WorkedExamples) {
    for (const auto& example : kWorkedExamples) {
        SCOPED_TRACE(example.name);
        SelectionState state = Select(example.hz, example.baud);
        const RegisterResult result = ComputeRegisterResult(state);
        EXPECT_EQ(result.UbrrValue, example.ubrr);
        EXPECT_EQ(result.ErrorRatio, example.error);
        EXPECT_EQ(result.RegisterValue, example.registerValue);
        EXPECT_EQ(state.UbrrValue, example.ubrr);
        EXPECT_EQ(state.ErrorRatio, example.error);
    }
}

struct TextExample {
    std::int32_t hz;
    std::int32_t baud;
    const char* ubrrText;
    const char* registerText;
    const char* errorText;
};

const TextExample kTextExamples[] = {
    {1000000, 300, "207,333333333333", "207  0xCF", "0,161030595813209"},
    {9600000, 300, "1999", "1999  0x7CF", "0"},
    {4000000, 300, "832,333333333333", "832  0x340", "0,0400641025641071"},
    {20000000, 300, "4165,66666666667", "4166  0x1046", "0,0160064025610317"},
    {9600000, 28800, "19,8333333333333", "20  0x14", "4,3859649122807"},
    {1000000, 4800, "12,0208333333333", "12  0x0C", "0,173611111111116"},
    {1200000, 1200, "61,5", "62  0x3E", "0,819672131147541"},
};

TEST(FormatResultTexts, WorkedExamplesWithComma) {
    for (const auto& example : kTextExamples) {
        SCOPED_TRACE(std::to_string(example.hz) + " Hz, " + std::to_string(example.baud));
        SelectionState state = Select(example.hz, example.baud);
        const RegisterResult result = ComputeRegisterResult(state);
        const ResultTexts texts =
            FormatResultTexts(result.UbrrValue, result.ErrorRatio, result.RegisterValue, ',');
        EXPECT_EQ(texts.UbrrText, example.ubrrText);
        EXPECT_EQ(texts.RegisterText, example.registerText);
        EXPECT_EQ(texts.ErrorText, example.errorText);
    }
}

TEST(ComputeRegisterResult, UnreachableKeepsOldErrorAndThrows) {
    SelectionState state = Select(1200000, 38400);
    state.ErrorRatio = 0.25;
    EXPECT_THROW(ComputeRegisterResult(state), EZeroDivide);
    EXPECT_EQ(state.UbrrValue, 0.953125);
    EXPECT_EQ(state.ErrorRatio, 0.25);
}

} // namespace
} // namespace ubrr
