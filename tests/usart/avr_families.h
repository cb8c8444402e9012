#pragma once

#include "program_families.h"

#include <cstddef>
#include <string>

namespace ubrr {

// The program's AVR families and their modes, as the tests name them.
inline const UsartFamily* const kClassic = ProgramFamilies().find("classic");
inline const UsartFamily* const kBaud16 = ProgramFamilies().find("baud16");
inline const UsartFamily* const kXmega = ProgramFamilies().find("xmega");
inline constexpr std::size_t kNormal = 0;
inline constexpr std::size_t kDouble = 1;

// A setting of one or two fields: UBRR, BAUD, or BSEL and BSCALE.
inline UsartSetting Setting(std::int64_t value, std::int64_t scale = 0) {
    return UsartSetting{{value, scale}, {}};
}

// A problem as one word and its field: "none", "above 0", "rule ...".
inline std::string ProblemText(const SettingProblem& problem) {
    switch (problem.kind) {
    case SettingProblem::Kind::AboveLargest:
        return "above " + std::to_string(problem.field);
    case SettingProblem::Kind::BelowSmallest:
        return "below " + std::to_string(problem.field);
    case SettingProblem::Kind::OutsideRange:
        return "outside " + std::to_string(problem.field);
    case SettingProblem::Kind::BrokenRule:
        return "rule " + std::string(problem.rule);
    case SettingProblem::Kind::None:
        break;
    }
    return "none";
}

} // namespace ubrr
