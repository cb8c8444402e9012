#pragma once

#include "register_result.h"
#include "result_texts.h"
#include "selection_state.h"
#include "selector_tables.h"

#include <gtest/gtest.h>

namespace ubrr {

// The first step of every recalculation: both selectors' reported indices
// applied to the state, the crystal first.
inline void SelectIndices(SelectionState& state, int crystalIndex, int baudIndex) {
    state.CrystalFrequency = ApplySelection(CrystalTable, crystalIndex, state.CrystalFrequency);
    state.BaudRate = ApplySelection(BaudRateTable, baudIndex, state.BaudRate);
}

// A fresh state, both indices applied, computed.
inline RegisterResult ComputeForIndices(int crystalIndex, int baudIndex) {
    SelectionState state;
    SelectIndices(state, crystalIndex, baudIndex);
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
