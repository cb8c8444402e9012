#include "command_line.h"

#include "ascii_text.h"
#include "command_operands.h"
#include "option_table.h"
#include "option_values.h"
#include "quantity.h"
#include "quoted_argument.h"

#include <optional>
#include <string_view>

namespace ubrr {
namespace {

bool IsOption(const std::string& argument) {
    return argument.size() >= 2 && argument[0] == '-' && !IsAsciiDigit(argument[1]);
}

unsigned CommandBit(Command command) {
    return command == Command::Decode     ? kDecodeCommand
           : command == Command::Crystals ? kCrystalsCommand
                                          : kRatesCommand;
}

Command CommandOf(const std::vector<std::string>& operands) {
    for (const CommandName& name : kCommandNames) {
        if (!operands.empty() && operands.front() == name.word) {
            return name.command == kDecodeCommand ? Command::Decode : Command::Crystals;
        }
    }
    return Command::Rates;
}

std::string_view CommandWord(Command command) {
    for (const CommandName& name : kCommandNames) {
        if (name.command == CommandBit(command)) {
            return name.word;
        }
    }
    return "";
}

// A unit written as its own argument after its number, as in "16 MHz 9600":
// a word that makes a known unit of the operand before it.
bool IsSeparateUnit(const std::string& word, const std::vector<std::string>& operands) {
    if (word.empty() || operands.empty() || operands.back().empty() ||
        !IsAsciiDigit(operands.back().back()) || !IsAsciiDigit(operands.back().front())) {
        return false;
    }
    for (char c : word) {
        if (!IsAsciiLetter(c)) {
            return false;
        }
    }
    const std::size_t clockPosition = CommandOf(operands) == Command::Decode ? 2 : 1;
    const QuantityKind kind =
        operands.size() == clockPosition ? QuantityKind::Clock : QuantityKind::BaudRate;
    const QuantityError error = ParseQuantity(operands.back() + word, kind).error;
    return error != QuantityError::NotANumber && error != QuantityError::UnknownUnit;
}

std::optional<OutputKind> ParseFormat(std::string_view text) {
    for (const OutputFormat& format : kOutputFormats) {
        if (text == format.name) {
            return format.output;
        }
    }
    return std::nullopt;
}

std::string UnknownOption(const std::string& argument) {
    return "nieznana opcja " + QuotedArgument(argument) + " (ubrr --help pokazuje użycie)";
}

CommandLine Failure(std::string message) {
    CommandLine result;
    result.error = std::move(message);
    return result;
}

CommandLine Only(OutputKind output) {
    CommandLine result;
    result.request.output = output;
    return result;
}

// An option as given: its entry, its spelling and its value.
struct GivenOption {
    const OptionSpec* option;
    std::string spelling;
    std::string value;
};

// What has been read so far, and what the checks between options need.
struct Reading {
    const FamilyList* families = nullptr;
    Request request;
    std::vector<std::string> operands;
    std::string outputOption;       // the option that chose the output, for conflicts
    std::string frameOption;        // --bits or --frame, for conflicts
    std::string modeOption;         // --double or --mode, for conflicts
    bool reportOptions = false;     // any option but those choosing the output
    std::vector<GivenOption> given; // every option, for what a command takes and conflicts
};

// Takes in an option's value when it could be read; otherwise the message
// "NAME „VALUE”: HINT".
template <typename Value>
std::string Take(std::optional<Value>& target, std::optional<Value> parsed, const std::string& name,
                 const std::string& value, const char* hint) {
    target = std::move(parsed);
    return target ? "" : name + " " + QuotedArgument(value) + ": " + hint;
}

// Takes in a percentage option's value; otherwise the message names the
// real problem: too many decimals, or else what `hint` says.
std::string TakePercent(std::optional<Fraction>& target, const ParsedPercent& parsed,
                        const std::string& name, const std::string& value, const char* hint) {
    if (parsed.problem == PercentProblem::None) {
        target = parsed.value;
        return "";
    }
    return name + " " + QuotedArgument(value) + ": " +
           (parsed.problem == PercentProblem::TooManyDecimals
                ? "podaj najwyżej trzy miejsca po przecinku, tyle, ile mają wypisywane liczby"
                : hint);
}

// Two different options of one choice group exclude each other; the same
// one given again sets anew.
std::string Choose(std::string& chosen, const std::string& option) {
    if (!chosen.empty() && chosen != option) {
        return "opcje " + chosen + " i " + option + " wykluczają się";
    }
    chosen = option;
    return "";
}

std::string ApplyFrame(const std::string& name, const std::string& value, Reading& reading) {
    const bool bitsOption = name == "--bits";
    const std::optional<int> bits = bitsOption ? ParseFrameBits(value) : ParseFrame(value);
    if (!bits) {
        return name + " " + QuotedArgument(value) +
               (bitsOption ? ": liczba bitów danych i parzystości musi wynosić od 5 do 10"
                           : ": podaj ramkę jak 8N1, 7E1, 8O2 (5…9 bitów danych, parzystość N, "
                             "E lub O, 1 lub 2 bity stopu)");
    }
    std::string conflict = Choose(reading.frameOption, name);
    reading.request.tolerance.frameBits = *bits;
    reading.request.tolerance.stopBits = bitsOption ? 1 : StopBitsOfFrame(value);
    return conflict;
}

// --double is the mode double; --mode names one.
std::string ApplyMode(const OptionSpec& option, const std::string& name, const std::string& value,
                      Reading& reading) {
    const bool doubleOption = option.id == OptionId::Double;
    reading.request.decodeModeWord = doubleOption ? "double" : value;
    reading.request.decodeModeOption = doubleOption ? name : name + " " + QuotedArgument(value);
    return Choose(reading.modeOption, name);
}

// "--family list" lists the names instead of choosing a family.
bool IsFamilyList(const OptionSpec& option, const std::string& value) {
    return option.id == OptionId::Family && value == "list";
}

std::string ApplyOutputChoice(const OptionSpec& option, const std::string& value,
                              Reading& reading) {
    OutputKind output = OutputKind::Window;
    std::string name(option.name);
    if (IsFamilyList(option, value)) {
        output = OutputKind::FamilyList;
        name = "--family list";
    } else if (option.id == OptionId::Format) {
        const std::optional<OutputKind> format = ParseFormat(value);
        if (!format) {
            return "--format " + QuotedArgument(value) + ": dozwolone " + FormatNameList(", ");
        }
        output = *format;
    } else if (option.id == OptionId::Header) {
        output = OutputKind::CHeader;
    }
    std::string conflict = Choose(reading.outputOption, name);
    reading.request.output = output;
    return conflict;
}

std::string ApplyFamily(const std::string& value, const FamilyList& families, Request& request) {
    const UsartFamily* family = families.find(value);
    if (family != nullptr) {
        request.family = family;
    }
    return family != nullptr ? ""
                             : "--family " + QuotedArgument(value) +
                                   ": nieznana rodzina USART (ubrr --family list pokazuje nazwy)";
}

std::string ApplyPrefix(const std::string& value, Request& request) {
    // An empty prefix is refused, so an empty one later means none was given.
    request.headerPrefix = value;
    return IsMacroPrefix(value) ? ""
                                : "--prefix " + QuotedArgument(value) +
                                      ": nazwa musi być identyfikatorem C (litery, cyfry i "
                                      "_, nie od cyfry, do 32 znaków)";
}

std::string ApplyClockLimit(const std::string& name, const std::string& value,
                            std::uint32_t& limitHz) {
    const ParsedQuantity clock = ParseQuantity(value, QuantityKind::Clock);
    limitHz = clock.value;
    return clock.error == QuantityError::None
               ? ""
               : name + ": " + QuantityErrorMessage(value, QuantityKind::Clock, clock);
}

// Takes in one known option, spelt `name`, with its value; the message when
// it is bad.
std::string ApplyOption(const OptionSpec& option, const std::string& name, const std::string& value,
                        Reading& reading) {
    Request& request = reading.request;
    reading.given.push_back(GivenOption{&option, name, value});
    const bool choosesOutput = option.group == ChoiceGroup::Output || IsFamilyList(option, value);
    reading.reportOptions = reading.reportOptions || !choosesOutput;
    if (choosesOutput) {
        return ApplyOutputChoice(option, value, reading);
    }
    switch (option.id) {
    case OptionId::Bits:
    case OptionId::Frame:
        return ApplyFrame(name, value, reading);
    case OptionId::Tolerance:
        return TakePercent(request.tolerance.ownLimitPercent,
                           ParseLimitPercent(value, ZeroPercent::Refused), name, value,
                           "podaj procent większy od 0 i nie większy niż 100, np. 1.5");
    case OptionId::Prefix:
        return ApplyPrefix(value, request);
    case OptionId::Family:
        return ApplyFamily(value, *reading.families, request);
    case OptionId::Sync:
        request.sync = true;
        return "";
    case OptionId::OneBit:
        request.tolerance.singleSample = true;
        return "";
    case OptionId::Double:
    case OptionId::Mode:
        return ApplyMode(option, name, value, reading);
    case OptionId::Wide:
        request.wide = true;
        return "";
    case OptionId::PeerError:
        return TakePercent(
            request.peer.errorPercent, ParseSignedPercent(value), name, value,
            "podaj błąd drugiej strony w procentach, od -100 do 100, np. 0 albo -2.1");
    case OptionId::PeerWindow:
        return Take(request.peer.window, ParsePeerWindow(value), name, value,
                    "podaj okno odbiornika jako DÓŁ,GÓRA w procentach, np. -4,3.9");
    case OptionId::Peer: {
        ParsedPeerClock parsed = ParsePeerClock(value, *reading.families);
        request.peer.clock = parsed.peer;
        return parsed.error;
    }
    case OptionId::MaxError:
        return TakePercent(request.maxErrorPercent, ParseLimitPercent(value, ZeroPercent::Allowed),
                           name, value, "podaj procent od 0 do 100, np. 0.5");
    case OptionId::Min:
        return ApplyClockLimit(name, value, request.fewestHz);
    case OptionId::Max:
        return ApplyClockLimit(name, value, request.mostHz);
    case OptionId::Output:
        request.outputPath = value;
        return value.empty() ? "opcja " + name + " wymaga nazwy pliku" : "";
    case OptionId::Format:
    case OptionId::Header:
    case OptionId::Window:
    case OptionId::EndOfOptions:
    case OptionId::Help:
    case OptionId::Version:
        break;
    }
    // Read before this point or by the choice of output: never here.
    return UnknownOption(name);
}

// The value of the option last given as `name`, or none when it was not.
const GivenOption* LastGiven(const Reading& reading, std::string_view name) {
    const GivenOption* last = nullptr;
    for (const GivenOption& given : reading.given) {
        if (given.option->name == name) {
            last = &given;
        }
    }
    return last;
}

bool Breaks(const OptionConflict& conflict, const Reading& reading) {
    bool anyGiven = false;
    for (std::string_view other : conflict.others) {
        const GivenOption* given = other.empty() ? nullptr : LastGiven(reading, other);
        anyGiven = anyGiven || (given != nullptr && (conflict.otherValue.empty() ||
                                                     given->value == conflict.otherValue));
    }
    return conflict.relation == Relation::Excludes ? anyGiven : !anyGiven;
}

// The first rule of the table that the given options break; empty when none.
std::string BrokenRule(const Reading& reading) {
    for (const OptionSpec& option : Options()) {
        if (LastGiven(reading, option.name) == nullptr) {
            continue;
        }
        for (const OptionConflict& conflict : option.conflicts) {
            if (!conflict.message.empty() && Breaks(conflict, reading)) {
                return std::string(conflict.message);
            }
        }
    }
    return "";
}

// What the options need of each other and of the operands; empty when fine.
std::string Conflict(const Reading& reading, Command command) {
    const OutputKind output = reading.request.output;
    const std::size_t operandCount = reading.operands.size();
    // Both list something fixed, so anything more would go unread.
    if (output == OutputKind::Window || output == OutputKind::FamilyList) {
        return operandCount > 0 || reading.reportOptions
                   ? reading.outputOption + " nie przyjmuje innych argumentów"
                   : "";
    }
    for (const GivenOption& given : reading.given) {
        if ((given.option->commands & CommandBit(command)) != 0) {
            continue;
        }
        if (command != Command::Rates) {
            return std::string(CommandWord(command)) + " nie przyjmuje opcji " + given.spelling;
        }
        return "opcja " + given.spelling + " działa tylko z " +
               std::string(CommandWord((given.option->commands & kDecodeCommand) != 0
                                           ? Command::Decode
                                           : Command::Crystals));
    }
    if (command != Command::Rates && (output == OutputKind::Tsv || output == OutputKind::CHeader)) {
        return std::string(CommandWord(command)) + " wypisuje tylko text lub json";
    }
    std::string broken = BrokenRule(reading);
    if (!broken.empty()) {
        return broken;
    }
    if (operandCount == 0) {
        return "brak częstotliwości zegara (ubrr --help pokazuje użycie)";
    }
    return "";
}

} // namespace

CommandLine ParseCommandLine(const std::vector<std::string>& arguments,
                             const FamilyList& families) {
    Reading reading;
    reading.families = &families;
    reading.request.family = &families.defaultFamily();
    bool optionsEnded = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (optionsEnded || !IsOption(argument)) {
            if (IsSeparateUnit(argument, reading.operands)) {
                reading.operands.back() += argument;
            } else {
                reading.operands.push_back(argument);
            }
            continue;
        }
        if (argument == "--") {
            optionsEnded = true;
            continue;
        }
        const std::size_t equals = argument.find('=');
        const std::string name = argument.substr(0, equals);
        const OptionSpec* option = FindOption(name);
        if (option != nullptr && option->role == OptionRole::Immediate) {
            return Only(option->id == OptionId::Help ? OutputKind::Help : OutputKind::Version);
        }
        if (option == nullptr || option->role == OptionRole::EndOfOptions) {
            return Failure(UnknownOption(argument));
        }
        const bool takesValue = option->value != ValueKind::None;
        if (!takesValue && equals != std::string::npos) {
            return Failure("opcja " + name + " nie przyjmuje wartości");
        }
        std::string value;
        if (takesValue) {
            if (equals != std::string::npos) {
                value = argument.substr(equals + 1);
            } else if (i + 1 < arguments.size()) {
                value = arguments[++i];
            } else {
                return Failure("opcja " + name + " wymaga wartości");
            }
        }
        std::string error = ApplyOption(*option, name, value, reading);
        if (!error.empty()) {
            return Failure(std::move(error));
        }
    }

    const Command command = CommandOf(reading.operands);
    std::string conflict = Conflict(reading, command);
    if (!conflict.empty()) {
        return Failure(std::move(conflict));
    }
    Request& request = reading.request;
    if (request.output == OutputKind::Window || request.output == OutputKind::FamilyList) {
        return Only(request.output);
    }
    if (request.tolerance.singleSample && !request.family->offersSingleSample()) {
        return Failure("--onebit: odbiornik rodziny " + std::string(request.family->keyword()) +
                       " nie ma wyboru jednej próbki na bit (ONEBIT)");
    }
    request.command = command;
    std::vector<std::string> operands = reading.operands;
    if (command != Command::Rates) {
        operands.erase(operands.begin());
    }
    std::string error = command == Command::Decode ? ReadDecodeOperands(operands, families, request)
                        : command == Command::Crystals ? ReadCrystalOperands(operands, request)
                                                       : ReadRateOperands(operands, request);
    if (!error.empty()) {
        return Failure(std::move(error));
    }
    if (request.mostHz != 0 && request.fewestHz > request.mostHz) {
        return Failure("--min większe niż --max");
    }
    if (request.output == OutputKind::CHeader && request.baudTexts.size() != 1) {
        return Failure("--header wymaga dokładnie jednej prędkości transmisji");
    }
    CommandLine result;
    result.request = request;
    return result;
}

} // namespace ubrr
