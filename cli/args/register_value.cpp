#include "register_value.h"

#include "polish_catalog.h"
#include "quoted_argument.h"
#include "whole_number.h"

#include <limits>

namespace ubrr {
namespace {

// The catalog's message of a family's rule between fields, its fields and
// frame filled in.
std::string RuleMessage(std::string_view rule, const std::vector<std::string>& fieldTexts,
                        int frameBits) {
    const PolishRuleMessage* known = FindPolishRuleMessage(rule);
    if (known == nullptr) {
        return "niedozwolone ustawienie (" + std::string(rule) + ")";
    }
    std::string message;
    std::string_view rest = known->message;
    for (std::size_t open = rest.find('{'); open != std::string_view::npos; open = rest.find('{')) {
        const std::size_t close = rest.find('}', open);
        const std::string_view name = rest.substr(open + 1, close - open - 1);
        message += rest.substr(0, open);
        if (name == "bits") {
            message += std::to_string(frameBits);
        } else if (name == "raw0") {
            message += fieldTexts[0];
        } else {
            message += QuotedArgument(fieldTexts[static_cast<std::size_t>(name[0] - '0')]);
        }
        rest.remove_prefix(close + 1);
    }
    return message + std::string(rest);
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
