#include "rate_hint.h"

#include "ascii_text.h"
#include "clock_reach.h"

#include <algorithm>

namespace ubrr {
namespace {

// Up to this many rates are named; more are counted.
constexpr std::size_t kRatesNamed = 4;

// Whether `baud` is faster than the fastest setting of every mode of the
// family gives at the clock: the family's own divider, exactly (the STM32's
// 16, the PL011's 16, the 8051's 32), not clock / 8.
bool AboveReach(const UsartFamily& family, std::uint32_t clockHz, std::uint32_t baud) {
    const Fraction wanted{false, baud, 1};
    for (std::size_t mode = 0; mode < family.facts().modes.size(); ++mode) {
        const Fraction fastest =
            family.settingRate(clockHz, family.settingEnds(mode).fastest, mode);
        if (Compare(wanted, fastest) <= 0) {
            return false;
        }
    }
    return true;
}

// The rates of `request` above the reach of `family` at the request's clock.
std::vector<std::uint32_t> RatesAboveReach(const Request& request, const UsartFamily& family) {
    std::vector<std::uint32_t> above;
    for (const std::uint32_t baud : request.bauds) {
        if (AboveReach(family, request.clockHz, baud)) {
            above.push_back(baud);
        }
    }
    return above;
}

bool EndsInDigit(const std::string& text) {
    return !text.empty() && IsAsciiDigit(text.back());
}

// "9600 bit/s przekracza", "250000, 500000 i 1000000 bit/s przekraczają",
// "12 prędkości, od 300 do 1000000 bit/s, przekracza": the rates named, or
// counted with their range when there are many.
std::string RatesAboveText(std::vector<std::uint32_t> rates) {
    std::sort(rates.begin(), rates.end());
    rates.erase(std::unique(rates.begin(), rates.end()), rates.end());
    if (rates.size() == 1) {
        return std::to_string(rates.front()) + " bit/s przekracza";
    }
    if (rates.size() <= kRatesNamed) {
        std::string text;
        for (std::size_t i = 0; i + 1 < rates.size(); ++i) {
            text += (i == 0 ? "" : ", ") + std::to_string(rates[i]);
        }
        return text + " i " + std::to_string(rates.back()) + " bit/s przekraczają";
    }
    // Polish counts 22, 23, 24 (not 12 to 14) with the plural verb.
    const std::size_t ones = rates.size() % 10;
    const std::size_t tens = rates.size() % 100 / 10;
    const bool plural = ones >= 2 && ones <= 4 && tens != 1;
    return std::to_string(rates.size()) + " prędkości, od " + std::to_string(rates.front()) +
           " do " + std::to_string(rates.back()) + " bit/s, " +
           (plural ? "przekraczają" : "przekracza");
}

// Whether a shell passes `text` as one argument, unchanged.
bool ShellWord(const std::string& text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) {
        return IsAsciiDigit(c) || IsAsciiLetter(c) || c == '.' || c == ',';
    });
}

// The command the program reads from `operands`, when they can be typed as
// they stand, the program accepts them and no rate of theirs is above the
// clock's reach for `family`, the one the options (to be added by hand)
// name; with `wholeReach`, none below it either: a swap that turns 230400
// bit/s into 2 bit/s below the slowest setting mends nothing. Else nothing.
std::optional<std::string> AcceptedCommand(const std::vector<std::string>& operands,
                                           const UsartFamily& family, bool wholeReach) {
    if (!std::all_of(operands.begin(), operands.end(), ShellWord)) {
        return std::nullopt;
    }
    const CommandLine suggested = ParseCommandLine(operands);
    if (!suggested.error.empty() || suggested.request.command != Command::Rates ||
        !RatesAboveReach(suggested.request, family).empty()) {
        return std::nullopt;
    }
    const std::vector<std::uint32_t>& bauds = suggested.request.bauds;
    if (wholeReach && !std::all_of(bauds.begin(), bauds.end(), [&](std::uint32_t baud) {
            return ReachesRate(family, suggested.request.clockHz, baud);
        })) {
        return std::nullopt;
    }
    std::string command = "ubrr";
    for (const std::string& operand : operands) {
        command += " " + operand;
    }
    return command;
}

// The likeliest cause, as a command to run instead: a clock without its unit,
// or a rate and clock swapped; nothing when neither gives a command that works.
std::optional<std::string> LikelyMeant(const Request& request) {
    if (EndsInDigit(request.clockText)) {
        std::vector<std::string> withUnit{request.clockText + "MHz"};
        withUnit.insert(withUnit.end(), request.baudTexts.begin(), request.baudTexts.end());
        if (const std::optional<std::string> command =
                AcceptedCommand(withUnit, *request.family, false)) {
            return "czy brakuje jednostki: " + *command + "?";
        }
    }
    if (request.baudTexts.size() == 1) {
        if (const std::optional<std::string> command = AcceptedCommand(
                {request.baudTexts.front(), request.clockText}, *request.family, true)) {
            return "czy argumenty są zamienione: " + *command + "?";
        }
    }
    return std::nullopt;
}

} // namespace

std::optional<std::string> ImplausibleRateWarning(const Request& request) {
    const std::vector<std::uint32_t> above = RatesAboveReach(request, *request.family);
    if (above.empty()) {
        return std::nullopt;
    }
    const std::string warning = "uwaga: " + RatesAboveText(above) + " zegar/" +
                                std::to_string(FastestDivider(*request.family)) + " (zegar " +
                                std::to_string(request.clockHz) + " Hz)";
    const std::optional<std::string> meant = LikelyMeant(request);
    return meant ? warning + "; " + *meant : warning;
}

} // namespace ubrr
