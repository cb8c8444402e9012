#pragma once

#include "result_texts.h"
#include "selection_state.h"

#include <cstdint>
#include <optional>

namespace ubrr {

// The first step of every recalculation: both selectors' reported indices
// applied to `state`, the crystal first; an index that names no entry (-1,
// the user's own text) keeps that value.
void ApplySelections(SelectionState& state, std::int32_t crystalIndex, std::int32_t baudRateIndex);

// One recalculation as the window runs it on every change: both selections
// applied, the register value computed, the texts built. Empty when the pair
// cannot be reached; `state` then keeps the choices and the last error, as
// the next recalculation needs them.
//   state zero, (0, 0), ','  -> {"207,333333333333", "207  0xCF", "0,161030595813209"}
//   state zero, (0, 9), ','  -> empty (1 MHz and 38400: the register value is below 1)
//   after (4, 0), (-1, 9)    -> the texts of 9,6 MHz and 38400
// Failures other than the computation's own (out of memory) are thrown.
std::optional<ResultTexts> RecalculateTexts(SelectionState& state, std::int32_t crystalIndex,
                                            std::int32_t baudRateIndex, char decimalMark);

} // namespace ubrr
