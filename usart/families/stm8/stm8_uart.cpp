#include "stm8_uart.h"

#include "deviation_window.h"
#include "step_divider.h"

namespace ubrr {
namespace {

constexpr std::uint32_t kLowNibble = 0xF;

StepDivider Stm8Divider(std::uint32_t clockHz) {
    return StepDivider{clockHz, 1, kSmallestStm8UartDiv, kLargestStm8UartDiv};
}

// RM0016's tolerance in thousandths of a percent, by UART_DIV[3:0].
struct ToleranceRow {
    int wordBits;
    std::uint64_t fractionZero;
    std::uint64_t fractionOther;
};

constexpr ToleranceRow kToleranceRows[] = {
    {8, 3750, 3330}, // M = 0
    {9, 3410, 3030}, // M = 1
};

} // namespace

std::uint32_t ClosestStm8UartDiv(std::uint32_t clockHz, std::uint32_t baud) {
    return static_cast<std::uint32_t>(ClosestSteps(Stm8Divider(clockHz), baud));
}

Fraction Stm8UartRate(std::uint32_t clockHz, std::uint32_t uartDiv) {
    return StepRate(Stm8Divider(clockHz), uartDiv);
}

Stm8BaudRegisters Stm8BaudRegistersOf(std::uint32_t uartDiv) {
    return Stm8BaudRegisters{(uartDiv >> 4) & 0xFF, (uartDiv >> 8 & 0xF0) | (uartDiv & kLowNibble)};
}

std::optional<Fraction> Stm8UartTolerancePercent(int wordBits, std::uint32_t uartDiv) {
    for (const ToleranceRow& row : kToleranceRows) {
        if (row.wordBits == wordBits) {
            const bool fractionZero = (uartDiv & kLowNibble) == 0;
            return Fraction{false, fractionZero ? row.fractionZero : row.fractionOther, 1000};
        }
    }
    return std::nullopt;
}

std::optional<ReceiverWindow> Stm8UartReceiverWindow(int wordBits, std::uint32_t uartDiv) {
    const std::optional<Fraction> percent = Stm8UartTolerancePercent(wordBits, uartDiv);
    if (!percent) {
        return std::nullopt;
    }
    return WindowOfDeviation(*percent);
}

} // namespace ubrr
