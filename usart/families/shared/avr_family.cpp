#include "avr_family.h"

#include "avr_receiver.h"
#include "receiver_tolerance.h"
#include "receiver_window.h"
#include "tolerance_rule.h"

namespace ubrr {

std::vector<UsartMode> AvrModes() {
    return {{"normal", {}}, {"double", {"u2x", "clk2x"}}};
}

SpeedMode AvrSpeed(std::size_t mode) {
    return mode == 0 ? SpeedMode::Normal : SpeedMode::Double;
}

ReceiverModel AvrFamily::receiver(std::size_t mode, const UsartSetting&,
                                  const ToleranceRule& rule) const {
    return ReceiverModel{AvrReceiverWindow(rule.frameBits, AvrSpeed(mode)),
                         AvrRecommendedReceiverError(rule.frameBits, AvrSpeed(mode))};
}

UsartSetting StepSetting(const StepDivider& divider, std::uint64_t steps, std::uint64_t value) {
    return UsartSetting{{static_cast<std::int64_t>(value)}, StepRate(divider, steps)};
}

std::string DoubleSpeedBit(std::size_t mode) {
    return AvrSpeed(mode) == SpeedMode::Double ? "1" : "0";
}

std::vector<FieldColumn> ValueAndBytesColumns(const ValueAndBytesKeys& keys) {
    return {{keys.value, keys.title, true, true},
            {keys.hex, "Hex"},
            {keys.high, "H", false, keys.narrowBytes},
            {keys.low, "L", false, keys.narrowBytes}};
}

std::vector<std::string> ValueAndBytesTexts(std::int64_t value, int hexDigits) {
    return {std::to_string(value), HexField(value, hexDigits), HexField(value >> 8, 2),
            HexField(value & 0xFF, 2)};
}

} // namespace ubrr
