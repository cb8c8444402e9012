#include "register_value.h"

#include "quoted_argument.h"
#include "whole_number.h"

#include <limits>

namespace ubrr {
namespace {

// The families' own rules between fields, by their keywords.
std::string RuleMessage(std::string_view rule, const std::vector<std::string>& fieldTexts,
                        int frameBits) {
    if (rule == "bsel-zero-needs-bscale-zero") {
        return "BSEL 0 wymaga BSCALE 0 (BSCALE k z BSEL 0 to BSCALE 0 z BSEL 2^k - 1)";
    }
    if (rule == "bscale-too-fine-for-frame") {
        return "BSCALE " + QuotedArgument(fieldTexts[1]) + " z BSEL " + fieldTexts[0] +
               ": 2^|BSCALE| przekracza połowę cykli zegara ramki " + std::to_string(frameBits) +
               " bitów danych i parzystości";
    }
    if (rule == "fp-needs-fractional-mode") {
        return "FP " + QuotedArgument(fieldTexts[1]) +
               ": część ułamkowa jest tylko w trybach ułamkowych (SAMPR 1 i 3)";
    }
    if (rule == "fractional-baud-outside-1-8191") {
        return "BAUD " + QuotedArgument(fieldTexts[0]) +
               ": w trybie ułamkowym BAUD[12:0] od 1 do 8191";
    }
    if (rule == "stm32-brr3-set-at-over8") {
        return "BRR " + QuotedArgument(fieldTexts[0]) + ": przy OVER8=1 bit BRR[3] musi być zerem";
    }
    if (rule == "fbrd-at-largest-ibrd") {
        return "UARTIBRD 65535 wymaga UARTFBRD 0 (dzielnik najwyżej 65535)";
    }
    if (rule == "spbrg-8-bit") {
        return "SPBRG " + QuotedArgument(fieldTexts[0]) +
               ": z BRG16=0 (tylko SPBRGL) największa wartość to 255";
    }
    if (rule == "baudrate-low-12-bits") {
        return "BAUDRATE " + QuotedArgument(fieldTexts[0]) +
               ": generator czyta tylko bity 31:12, więc wartość musi być wielokrotnością 0x1000";
    }
    if (rule == "ucbr-below-3-at-ucos16-0") {
        return "UCBRx " + QuotedArgument(fieldTexts[0]) +
               ": przy UCOS16=0 najmniejsza wartość to 3 (szybkość najwyżej 1/3 BRCLK)";
    }
    if (rule == "ucbrf-at-ucos16-0") {
        return "UCBRFx " + QuotedArgument(fieldTexts[1]) + ": przy UCOS16=0 UCBRFx musi być zerem";
    }
    return "niedozwolone ustawienie (" + std::string(rule) + ")";
}

} // namespace

std::optional<std::uint32_t> ParseRegisterValue(std::string_view text) {
    const bool hex = text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X');
    if (hex) {
        text.remove_prefix(2);
    }
    const std::optional<std::uint64_t> value =
        ReadWholeNumber(text, std::numeric_limits<std::uint32_t>::max(),
                        hex ? NumberBase::Hexadecimal : NumberBase::Decimal);
    return value ? std::optional<std::uint32_t>(static_cast<std::uint32_t>(*value)) : std::nullopt;
}

std::optional<int> ParseSignedValue(std::string_view text) {
    const bool negative = !text.empty() && text.front() == '-';
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        text.remove_prefix(1);
    }
    // The most negative int is left out: no signed field comes near it.
    const std::optional<std::uint64_t> magnitude =
        ReadWholeNumber(text, std::numeric_limits<int>::max());
    if (!magnitude) {
        return std::nullopt;
    }
    const int value = static_cast<int>(*magnitude);
    return negative ? -value : value;
}

std::string SettingProblemMessage(const UsartFamily& family, const SettingProblem& problem,
                                  const std::vector<std::string>& fieldTexts, int frameBits) {
    using Kind = SettingProblem::Kind;
    const std::vector<SettingField> fields = family.facts().settingFields;
    const SettingField& field = fields[problem.field];
    const std::string given =
        std::string(field.name) + " " + QuotedArgument(fieldTexts[problem.field]);
    switch (problem.kind) {
    case Kind::AboveLargest:
        return given + ": największa wartość to " + std::to_string(field.largest);
    case Kind::BelowSmallest:
        return given + ": w trybie asynchronicznym najmniej " + std::to_string(field.smallest);
    case Kind::OutsideRange:
        return given + ": dozwolone od " + std::to_string(field.smallest) + " do " +
               std::to_string(field.largest);
    case Kind::BrokenRule:
        return RuleMessage(problem.rule, fieldTexts, frameBits);
    case Kind::None:
        break;
    }
    return "";
}

} // namespace ubrr
