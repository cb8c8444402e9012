#include "expected_results.h"

#include "recalculation.h"
#include "selector_tables.h"

#include <optional>

namespace {

QString FromUtf8(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

bool ExpectedResults::recalculate(int crystalIndex, int baudIndex) {
    const std::optional<ubrr::ResultTexts> texts =
        ubrr::RecalculateTexts(state_, crystalIndex, baudIndex, decimalMark_);
    results_ = texts ? Results{FromUtf8(texts->UbrrText), FromUtf8(texts->RegisterText),
                               FromUtf8(texts->ErrorText)}
                     : Results{};
    return texts.has_value();
}

QList<QPair<int, int>> UnreachablePairs() {
    QList<QPair<int, int>> pairs;
    for (int crystal = 0; crystal < ubrr::CrystalTable.size(); ++crystal) {
        for (int baud = 0; baud < ubrr::BaudRateTable.size(); ++baud) {
            ubrr::SelectionState state;
            if (!ubrr::RecalculateTexts(state, crystal, baud, '.')) {
                pairs.append({crystal, baud});
            }
        }
    }
    return pairs;
}
