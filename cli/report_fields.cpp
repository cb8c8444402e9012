#include "report_fields.h"

#include "integer_text.h"

namespace ubrr {
namespace {

constexpr int kDecimals = 3;

std::string ByteText(std::uint32_t value) {
    return "0x" + HexText(value, 2);
}

} // namespace

const ModeReport& ModeOf(const RateReport& report, SpeedMode mode) {
    return mode == SpeedMode::Normal ? report.normal : report.doubleSpeed;
}

std::string_view ModeKey(SpeedMode mode) {
    return mode == SpeedMode::Normal ? "normal" : "double";
}

std::string_view ModeName(SpeedMode mode) {
    return mode == SpeedMode::Normal ? "normalny" : "podwójny";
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

} // namespace ubrr
