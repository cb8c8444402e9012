#pragma once

#include "register_result.h"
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

inline void ExpectSameResult(const RegisterResult& actual, const RegisterResult& expected) {
    EXPECT_EQ(actual.UbrrValue, expected.UbrrValue);
    EXPECT_EQ(actual.ErrorRatio, expected.ErrorRatio);
    EXPECT_EQ(actual.RegisterValue, expected.RegisterValue);
}

} // namespace ubrr
