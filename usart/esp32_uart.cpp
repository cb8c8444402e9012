#include "esp32_uart.h"

namespace ubrr {
namespace {

constexpr int kFragBits = 4;
constexpr std::uint64_t kSixteenthsPerCycle = std::uint64_t{1} << kFragBits;
constexpr int kFragShift = 20; // UART_CLKDIV_FRAG's place in UART_CLKDIV_REG

} // namespace

StepDivider Esp32Divider(std::uint32_t clockHz) {
    return StepDivider{std::uint64_t{clockHz} << kFragBits, 1,
                       kSmallestEsp32Clkdiv * kSixteenthsPerCycle,
                       kLargestEsp32Clkdiv * kSixteenthsPerCycle + kLargestEsp32Frag};
}

std::uint64_t SixteenthsOfEsp32Setting(const Esp32Setting& setting) {
    return setting.clkdiv * kSixteenthsPerCycle + setting.frag;
}

Esp32Setting Esp32SettingOfSixteenths(std::uint64_t sixteenths) {
    return Esp32Setting{static_cast<std::uint32_t>(sixteenths >> kFragBits),
                        static_cast<std::uint32_t>(sixteenths % kSixteenthsPerCycle)};
}

std::uint32_t Esp32ClkdivRegister(const Esp32Setting& setting) {
    return setting.frag << kFragShift | setting.clkdiv;
}

Esp32Choice ClosestEsp32Setting(std::uint32_t clockHz, std::uint32_t baud) {
    const StepDivider divider = Esp32Divider(clockHz);
    const std::uint64_t sixteenths = ClosestSteps(divider, baud);
    return Esp32Choice{Esp32SettingOfSixteenths(sixteenths), StepRate(divider, sixteenths)};
}

Fraction Esp32Rate(std::uint32_t clockHz, const Esp32Setting& setting) {
    return StepRate(Esp32Divider(clockHz), SixteenthsOfEsp32Setting(setting));
}

} // namespace ubrr
