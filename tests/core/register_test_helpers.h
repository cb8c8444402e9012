#pragma once

#include "recalculation.h"
#include "register_result.h"
#include "result_texts.h"
#include "selection_state.h"
#include "selector_tables.h"

#include <gtest/gtest.h>

namespace ubrr {

// A fresh state, both indices applied, computed.
inline RegisterResult ComputeForIndices(int crystalIndex, int baudIndex) {
    SelectionState state;
    ApplySelections(state, crystalIndex, baudIndex);
    return ComputeRegisterResult(state);
}

inline ResultTexts FormatTexts(const RegisterResult& result, char decimalMark) {
    return FormatResultTexts(result.UbrrValue, result.ErrorRatio, result.RegisterValue,
                             decimalMark);
}

inline void ExpectSameResult(const RegisterResult& actual, const RegisterResult& expected) {
    EXPECT_EQ(actual.UbrrValue, expected.UbrrValue);
    EXPECT_EQ(actual.ErrorRatio, expected.ErrorRatio);
    EXPECT_EQ(actual.RegisterValue, expected.RegisterValue);
}

} // namespace ubrr
