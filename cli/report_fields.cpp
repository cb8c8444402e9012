#include "report_fields.h"

#include "integer_text.h"

namespace ubrr {
namespace {

constexpr int kDecimals = 3;

std::string ByteText(std::uint32_t value) {
    return "0x" + HexText(value, 2);
}

} // namespace

std::string_view ModeKey(SpeedMode mode) {
    return mode == SpeedMode::Normal ? "normal" : "double";
}

std::string_view ModeName(SpeedMode mode) {
    return mode == SpeedMode::Normal ? "normalny" : "podwójny";
}

std::string VerdictText(const RateReport& report, const ModeReport& mode) {
    std::string text;
    switch (mode.verdict) {
    case Verdict::Ok:
        text = "w tolerancji";
        break;
    case Verdict::Marginal:
        text = "na granicy";
        break;
    case Verdict::OutOfTolerance:
        text = "poza tolerancją";
        break;
    }
    if (report.recommended == mode.mode) {
        text += Usable(report) ? ", zalecany" : ", mniejszy błąd";
    }
    return text;
}

std::string RegisterHexText(std::uint32_t registerValue) {
    return "0x" + HexText(registerValue, 3);
}

std::string HighByteText(std::uint32_t registerValue) {
    return ByteText(registerValue >> 8);
}

std::string LowByteText(std::uint32_t registerValue) {
    return ByteText(registerValue & 0xFF);
}

std::string RateText(const Fraction& rate, char decimalMark) {
    return FixedPointText(rate, kDecimals, decimalMark);
}

std::string PercentText(const Fraction& percent, char decimalMark, bool plusSign) {
    return FixedPointText(percent, kDecimals, decimalMark, plusSign);
}

std::string BoundsText(const ToleranceBounds& bounds, char decimalMark) {
    return PercentText(bounds.lowestPercent, decimalMark, true) + "…" +
           PercentText(bounds.highestPercent, decimalMark, true) + " %";
}

} // namespace ubrr
