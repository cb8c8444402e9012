#include "esp32_uart.h"

namespace ubrr {
namespace {

constexpr int kFragShift = 20; // UART_CLKDIV_FRAG's place in UART_CLKDIV_REG

} // namespace

std::uint32_t LargestEsp32Clkdiv(int clkdivBits) {
    return (std::uint32_t{1} << clkdivBits) - 1;
}

SplitDivider Esp32Divider(std::uint32_t clockHz, int clkdivBits) {
    constexpr std::uint64_t kSixteenthsPerCycle = std::uint64_t{1} << kEsp32FragBits;
    return SplitDivider{
        StepDivider{std::uint64_t{clockHz} << kEsp32FragBits, 1,
                    kSmallestEsp32Clkdiv * kSixteenthsPerCycle,
                    LargestEsp32Clkdiv(clkdivBits) * kSixteenthsPerCycle + kLargestEsp32Frag},
        kEsp32FragBits};
}

std::uint32_t Esp32ClkdivRegister(const SplitSetting& setting) {
    return setting.fraction << kFragShift | setting.whole;
}

SplitChoice ClosestEsp32Setting(std::uint32_t clockHz, std::uint32_t baud, int clkdivBits) {
    return ClosestSplitSetting(Esp32Divider(clockHz, clkdivBits), baud);
}

Fraction Esp32Rate(std::uint32_t clockHz, const SplitSetting& setting, int clkdivBits) {
    return SplitRate(Esp32Divider(clockHz, clkdivBits), setting);
}

} // namespace ubrr
