#include "clock_range_text.h"

namespace ubrr {

std::string ExactDecimalText(const Fraction& value, char decimalMark) {
    // A clock error has at most four decimals in percent, so its ends at most
    // six in Hz.
    constexpr int kPlaces = 6;
    std::string text = FixedPointText(value, kPlaces, decimalMark);
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == decimalMark) {
        text.pop_back();
    }
    return text;
}

std::string ClockRangeText(const Fraction& clockErrorPercent, const ClockRange& range,
                           char decimalMark) {
    return "±" + ExactDecimalText(clockErrorPercent, decimalMark) + " % (" +
           ExactDecimalText(range.lowestHz, decimalMark) + "…" +
           ExactDecimalText(range.highestHz, decimalMark) + " Hz)";
}

} // namespace ubrr
