#include "window_listing.h"

#include "math_errors.h"
#include "register_result.h"
#include "result_texts.h"
#include "selection_state.h"
#include "selector_tables.h"

namespace ubrr {

void WriteWindowListing(std::ostream& out, char decimalMark) {
    for (std::int32_t crystal = 0; crystal < CrystalTable.size(); ++crystal) {
        for (std::int32_t rate = 0; rate < BaudRateTable.size(); ++rate) {
            SelectionState state;
            state.CrystalFrequency = ApplySelection(CrystalTable, crystal, state.CrystalFrequency);
            state.BaudRate = ApplySelection(BaudRateTable, rate, state.BaudRate);
            out << CrystalTable.displayText(crystal) << '\t' << BaudRateTable.displayText(rate)
                << '\t';
            try {
                const RegisterResult result = ComputeRegisterResult(state);
                const ResultTexts texts = FormatResultTexts(result.UbrrValue, result.ErrorRatio,
                                                            result.RegisterValue, decimalMark);
                out << texts.UbrrText << '\t' << texts.RegisterText << '\t' << texts.ErrorText;
            } catch (const EMathError&) {
                out << UnreachableMessage;
            }
            out << '\n';
        }
    }
}

} // namespace ubrr
