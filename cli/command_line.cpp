#include "command_line.h"

#include "option_values.h"
#include "quantity.h"
#include "quoted_argument.h"
#include "selector_tables.h"

#include <optional>
#include <string_view>

namespace ubrr {
namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

bool IsOption(const std::string& argument) {
    return argument.size() >= 2 && argument[0] == '-' && !IsDigit(argument[1]);
}

// A unit written as its own argument after its number, as in "16 MHz 9600":
// a word that makes a known unit of the operand before it.
bool IsSeparateUnit(const std::string& word, const std::vector<std::string>& operands) {
    if (word.empty() || operands.empty() || operands.back().empty() ||
        !IsDigit(operands.back().back()) || !IsDigit(operands.back().front())) {
        return false;
    }
    for (char c : word) {
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'))) {
            return false;
        }
    }
    const QuantityKind kind = operands.size() == 1 ? QuantityKind::Clock : QuantityKind::BaudRate;
    const QuantityError error = ParseQuantity(operands.back() + word, kind).error;
    return error != QuantityError::NotANumber && error != QuantityError::UnknownUnit;
}

std::optional<OutputKind> ParseFormat(std::string_view text) {
    if (text == "text") {
        return OutputKind::Text;
    }
    if (text == "tsv") {
        return OutputKind::Tsv;
    }
    if (text == "json") {
        return OutputKind::Json;
    }
    return std::nullopt;
}

bool TakesValue(const std::string& name) {
    for (const char* option : {"--bits", "--frame", "--tolerance", "--format", "--prefix",
                               "--output", "-o", "--family"}) {
        if (name == option) {
            return true;
        }
    }
    return false;
}

bool IsFlag(const std::string& name) {
    return name == "--header" || name == "--window" || name == "--wide" || name == "--sync";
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

// What has been read so far, and what the checks between options need.
struct Reading {
    Request request;
    std::vector<std::string> operands;
    std::string outputOption;   // the option that chose the output, for conflicts
    std::string frameOption;    // --bits or --frame, for conflicts
    bool reportOptions = false; // any option but those choosing the output
    bool prefixGiven = false;
};

std::string ApplyFrame(const std::string& name, const std::string& value, Reading& reading) {
    const bool bitsOption = name == "--bits";
    const std::optional<int> bits = bitsOption ? ParseFrameBits(value) : ParseFrame(value);
    if (!bits) {
        return name + " " + QuotedArgument(value) +
               (bitsOption ? ": liczba bitów danych i parzystości musi wynosić od 5 do 10"
                           : ": podaj ramkę jak 8N1, 7E1, 8O2 (5…9 bitów danych, parzystość N, "
                             "E lub O, 1 lub 2 bity stopu)");
    }
    if (!reading.frameOption.empty() && reading.frameOption != name) {
        return "opcje " + reading.frameOption + " i " + name + " wykluczają się";
    }
    reading.frameOption = name;
    reading.request.tolerance.frameBits = *bits;
    return "";
}

std::string ApplyOutputChoice(const std::string& name, const std::string& value, Reading& reading) {
    OutputKind output = OutputKind::Window;
    if (name == "--format") {
        const std::optional<OutputKind> format = ParseFormat(value);
        if (!format) {
            return "--format " + QuotedArgument(value) + ": dozwolone text, tsv, json";
        }
        output = *format;
    } else if (name == "--header") {
        output = OutputKind::CHeader;
    }
    if (!reading.outputOption.empty() && reading.outputOption != name) {
        return "opcje " + reading.outputOption + " i " + name + " wykluczają się";
    }
    reading.outputOption = name;
    reading.request.output = output;
    return "";
}

// Takes in one known option with its value; the message when it is bad.
std::string ApplyOption(const std::string& name, const std::string& value, Reading& reading) {
    Request& request = reading.request;
    const bool choosesOutput = name == "--format" || name == "--header" || name == "--window";
    reading.reportOptions = reading.reportOptions || !choosesOutput;
    if (choosesOutput) {
        return ApplyOutputChoice(name, value, reading);
    }
    if (name == "--bits" || name == "--frame") {
        return ApplyFrame(name, value, reading);
    }
    if (name == "--tolerance") {
        request.tolerance.ownLimitPercent = ParseTolerancePercent(value);
        return request.tolerance.ownLimitPercent
                   ? ""
                   : "--tolerance " + QuotedArgument(value) +
                         ": podaj procent większy od 0 i nie większy niż 100, np. 1.5";
    }
    if (name == "--prefix") {
        request.headerPrefix = value;
        reading.prefixGiven = true;
        return IsMacroPrefix(value) ? ""
                                    : "--prefix " + QuotedArgument(value) +
                                          ": nazwa musi być identyfikatorem C (litery, cyfry i "
                                          "_, nie od cyfry, do 32 znaków)";
    }
    if (name == "--family") {
        const std::optional<UsartFamily> family = FindFamily(value);
        if (family) {
            request.family = *family;
        }
        return family ? ""
                      : "--family " + QuotedArgument(value) +
                            ": nieznana rodzina USART (ubrr --family list pokazuje nazwy)";
    }
    if (name == "--sync") {
        request.sync = true;
        return "";
    }
    if (name == "-o" || name == "--output") {
        request.outputPath = value;
        return value.empty() ? "opcja " + name + " wymaga nazwy pliku" : "";
    }
    request.wide = true; // --wide, the last one left
    return "";
}

// What the options need of each other and of the operands; empty when fine.
std::string Conflict(const Reading& reading) {
    const OutputKind output = reading.request.output;
    const std::size_t operandCount = reading.operands.size();
    if (output == OutputKind::Window) {
        return operandCount > 0 || reading.reportOptions
                   ? "--window nie przyjmuje innych argumentów"
                   : "";
    }
    if (reading.prefixGiven && output != OutputKind::CHeader) {
        return "--prefix działa tylko z --header";
    }
    if (reading.request.sync && output == OutputKind::CHeader) {
        return "--sync nie działa z --header (nagłówek podaje tryb asynchroniczny)";
    }
    if (operandCount == 0) {
        return "brak częstotliwości zegara (ubrr --help pokazuje użycie)";
    }
    return "";
}

} // namespace

std::vector<std::uint32_t> StandardRates() {
    std::vector<std::uint32_t> rates;
    for (std::int32_t i = 0; i < BaudRateTable.size(); ++i) {
        rates.push_back(static_cast<std::uint32_t>(BaudRateTable.value(i)));
    }
    rates.insert(rates.end(), {250000, 500000, 1000000});
    return rates;
}

CommandLine ParseCommandLine(const std::vector<std::string>& arguments) {
    Reading reading;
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
        if (name == "--help" || name == "-h") {
            return Only(OutputKind::Help);
        }
        if (name == "--version" || name == "-V") {
            return Only(OutputKind::Version);
        }
        if (argument == "--family=list" ||
            (argument == "--family" && i + 1 < arguments.size() && arguments[i + 1] == "list")) {
            return Only(OutputKind::FamilyList);
        }
        const bool takesValue = TakesValue(name);
        if (!takesValue && !IsFlag(name)) {
            return Failure("nieznana opcja " + QuotedArgument(argument) +
                           " (ubrr --help pokazuje użycie)");
        }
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
        std::string error = ApplyOption(name, value, reading);
        if (!error.empty()) {
            return Failure(std::move(error));
        }
    }

    std::string conflict = Conflict(reading);
    if (!conflict.empty()) {
        return Failure(std::move(conflict));
    }
    Request& request = reading.request;
    const std::vector<std::string>& operands = reading.operands;
    if (request.output == OutputKind::Window) {
        return Only(OutputKind::Window);
    }
    for (std::size_t i = 0; i < operands.size(); ++i) {
        const QuantityKind kind = i == 0 ? QuantityKind::Clock : QuantityKind::BaudRate;
        const ParsedQuantity parsed = ParseQuantity(operands[i], kind);
        if (parsed.error != QuantityError::None) {
            return Failure(QuantityErrorMessage(operands[i], kind, parsed));
        }
        if (i == 0) {
            request.clockHz = parsed.value;
            request.clockText = operands[i];
        } else {
            request.bauds.push_back(parsed.value);
            request.baudTexts.push_back(operands[i]);
        }
    }
    if (request.output == OutputKind::CHeader && request.bauds.size() != 1) {
        return Failure("--header wymaga dokładnie jednej prędkości transmisji");
    }
    if (request.bauds.empty()) {
        request.bauds = StandardRates();
    }
    if (!reading.prefixGiven) {
        request.headerPrefix = DefaultHeaderPrefix(request.family);
    }
    CommandLine result;
    result.request = request;
    return result;
}

} // namespace ubrr
