#include "register_value.h"

#include "baud16_register.h"
#include "quoted_argument.h"
#include "register_fields.h"
#include "xmega_register.h"

namespace ubrr {
namespace {

constexpr std::uint32_t kLargestWritten = 65535;

int DigitValue(char c, bool hex) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (hex && c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (hex && c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

} // namespace

std::optional<std::uint32_t> ParseRegisterValue(std::string_view text) {
    const bool hex = text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X');
    if (hex) {
        text.remove_prefix(2);
    }
    if (text.empty()) {
        return std::nullopt;
    }
    std::uint32_t value = 0;
    for (char c : text) {
        const int digit = DigitValue(c, hex);
        if (digit < 0) {
            return std::nullopt;
        }
        value = value * (hex ? 16 : 10) + static_cast<std::uint32_t>(digit);
        if (value > kLargestWritten) {
            return std::nullopt;
        }
    }
    return value;
}

std::optional<int> ParseBscale(std::string_view text) {
    const bool negative = !text.empty() && text.front() == '-';
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        text.remove_prefix(1);
    }
    if (text.size() != 1 || DigitValue(text.front(), false) < 0) {
        return std::nullopt;
    }
    const int magnitude = text.front() - '0';
    if (magnitude > kLargestBscale) {
        return std::nullopt;
    }
    return negative ? -magnitude : magnitude;
}

std::string SettingProblemMessage(UsartFamily family, SettingProblem problem,
                                  std::string_view valueText, std::string_view scaleText) {
    const std::string value =
        std::string(RegisterName(family)) + " " + QuotedArgument(std::string(valueText));
    switch (problem) {
    case SettingProblem::ValueTooLarge:
        return value + ": największa wartość to " +
               std::to_string(family == UsartFamily::Baud16 ? kLargestBaud16
                                                            : kLargestRegisterValue);
    case SettingProblem::BaudBelowMinimum:
        return value + ": w trybie asynchronicznym najmniej " + std::to_string(kSmallestBaud16);
    case SettingProblem::ScaleOutOfRange:
        return family == UsartFamily::Xmega
                   ? "BSCALE " + QuotedArgument(std::string(scaleText)) + ": dozwolone od -7 do 7"
                   : "BSCALE " + QuotedArgument(std::string(scaleText)) +
                         ": tylko dla --family xmega";
    case SettingProblem::ScaleWithZeroBsel:
        return "BSEL 0 wymaga BSCALE 0 (BSCALE k z BSEL 0 to BSCALE 0 z BSEL 2^k - 1)";
    case SettingProblem::ScaleTooFineForFrame:
        return "BSCALE " + QuotedArgument(std::string(scaleText)) + " z BSEL " +
               std::string(valueText) +
               ": 2^|BSCALE| przekracza połowę cykli zegara najkrótszej ramki";
    case SettingProblem::None:
        break;
    }
    return "";
}

} // namespace ubrr
