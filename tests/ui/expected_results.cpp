#include "expected_results.h"

#include "register_result.h"
#include "result_texts.h"
#include "selector_tables.h"

namespace {

QString FromUtf8(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

bool ExpectedResults::recalculate(int crystalIndex, int baudIndex) {
    state_.CrystalFrequency =
        ubrr::ApplySelection(ubrr::CrystalTable, crystalIndex, state_.CrystalFrequency);
    state_.BaudRate = ubrr::ApplySelection(ubrr::BaudRateTable, baudIndex, state_.BaudRate);
    // The outputs in the state feed no later computation; a copy keeps the
    // model to the two choices.
    ubrr::SelectionState scratch = state_;
    try {
        const ubrr::RegisterResult result = ubrr::ComputeRegisterResult(scratch);
        const ubrr::ResultTexts texts = ubrr::FormatResultTexts(result.UbrrValue, result.ErrorRatio,
                                                                result.RegisterValue, decimalMark_);
        results_ = {FromUtf8(texts.UbrrText), FromUtf8(texts.RegisterText),
                    FromUtf8(texts.ErrorText)};
        return true;
    } catch (...) {
        results_ = {};
        return false;
    }
}

QList<QPair<int, int>> UnreachablePairs() {
    QList<QPair<int, int>> pairs;
    for (int crystal = 0; crystal < ubrr::CrystalTable.size(); ++crystal) {
        for (int baud = 0; baud < ubrr::BaudRateTable.size(); ++baud) {
            ubrr::SelectionState state{ubrr::CrystalTable.value(crystal),
                                       ubrr::BaudRateTable.value(baud)};
            try {
                ubrr::ComputeRegisterResult(state);
            } catch (...) {
                pairs.append({crystal, baud});
            }
        }
    }
    return pairs;
}
