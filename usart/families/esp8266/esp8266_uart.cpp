#include "esp8266_uart.h"

#include "step_divider.h"

namespace ubrr {
namespace {

StepDivider Esp8266Divider(std::uint32_t clockHz) {
    return StepDivider{clockHz, 1, kSmallestEsp8266Clkdiv, kLargestEsp8266Clkdiv};
}

} // namespace

std::uint32_t ClosestEsp8266Clkdiv(std::uint32_t clockHz, std::uint32_t baud) {
    return static_cast<std::uint32_t>(ClosestSteps(Esp8266Divider(clockHz), baud));
}

Fraction Esp8266Rate(std::uint32_t clockHz, std::uint32_t clkdiv) {
    return StepRate(Esp8266Divider(clockHz), clkdiv);
}

} // namespace ubrr
