#include "pl011_uart.h"

#include "receiver_window.h"

namespace ubrr {
namespace {

constexpr std::uint64_t kStepsPerWhole = std::uint64_t{1} << kFbrdBits;
// The rate is UARTCLK / (16 BAUDDIV) with BAUDDIV counted in 1/64.
constexpr std::uint64_t kCyclesPerBit = 16;

} // namespace

SplitDivider Pl011Divider(std::uint32_t uartClockHz) {
    return SplitDivider{StepDivider{std::uint64_t{uartClockHz} << kFbrdBits, kCyclesPerBit,
                                    kStepsPerWhole, kLargestIbrd * kStepsPerWhole},
                        kFbrdBits};
}

Pl011Problem CheckPl011Setting(const SplitSetting& setting) {
    if (setting.whole == 0) {
        return Pl011Problem::IbrdZero;
    }
    if (setting.whole > kLargestIbrd) {
        return Pl011Problem::IbrdTooLarge;
    }
    if (setting.fraction > kLargestFbrd) {
        return Pl011Problem::FbrdTooLarge;
    }
    if (setting.whole == kLargestIbrd && setting.fraction != 0) {
        return Pl011Problem::FractionAtLargestIbrd;
    }
    return Pl011Problem::None;
}

SplitChoice ClosestPl011Setting(std::uint32_t uartClockHz, std::uint32_t baud) {
    return ClosestSplitSetting(Pl011Divider(uartClockHz), baud);
}

Fraction Pl011Rate(std::uint32_t uartClockHz, const SplitSetting& setting) {
    return SplitRate(Pl011Divider(uartClockHz), setting);
}

ReceiverWindow Pl011ReceiverWindow(int frameBits) {
    return SampledReceiverWindow(frameBits, SampledWindow{16, 9, 9});
}

} // namespace ubrr
