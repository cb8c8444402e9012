#include "esp32_uart.h"

namespace ubrr {
namespace {

constexpr int kFragShift = 20; // UART_CLKDIV_FRAG's place in UART_CLKDIV_REG

} // namespace

SplitDivider Esp32Divider(std::uint32_t clockHz) {
    constexpr std::uint64_t kSixteenthsPerCycle = std::uint64_t{1} << kEsp32FragBits;
    return SplitDivider{StepDivider{std::uint64_t{clockHz} << kEsp32FragBits, 1,
                                    kSmallestEsp32Clkdiv * kSixteenthsPerCycle,
                                    kLargestEsp32Clkdiv * kSixteenthsPerCycle + kLargestEsp32Frag},
                        kEsp32FragBits};
}

std::uint32_t Esp32ClkdivRegister(const SplitSetting& setting) {
    return setting.fraction << kFragShift | setting.whole;
}

SplitChoice ClosestEsp32Setting(std::uint32_t clockHz, std::uint32_t baud) {
    return ClosestSplitSetting(Esp32Divider(clockHz), baud);
}

Fraction Esp32Rate(std::uint32_t clockHz, const SplitSetting& setting) {
    return SplitRate(Esp32Divider(clockHz), setting);
}

} // namespace ubrr
