#include "recalculation.h"

#include "math_errors.h"
#include "register_result.h"
#include "selector_tables.h"

namespace ubrr {

void ApplySelections(SelectionState& state, std::int32_t crystalIndex, std::int32_t baudRateIndex) {
    state.CrystalFrequency = ApplySelection(CrystalTable, crystalIndex, state.CrystalFrequency);
    state.BaudRate = ApplySelection(BaudRateTable, baudRateIndex, state.BaudRate);
}

std::optional<ResultTexts> RecalculateTexts(SelectionState& state, std::int32_t crystalIndex,
                                            std::int32_t baudRateIndex, char decimalMark) {
    ApplySelections(state, crystalIndex, baudRateIndex);
    try {
        const RegisterResult result = ComputeRegisterResult(state);
        return FormatResultTexts(result.UbrrValue, result.ErrorRatio, result.RegisterValue,
                                 decimalMark);
    } catch (const EMathError&) {
        return std::nullopt;
    }
}

} // namespace ubrr
