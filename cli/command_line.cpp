#include "command_line.h"

#include "quantity.h"
#include "quoted_argument.h"
#include "selector_tables.h"

#include <optional>
#include <string_view>

namespace ubrr {
namespace {

bool IsOption(const std::string& argument) {
    return argument.size() >= 2 && argument[0] == '-' &&
           !(argument[1] >= '0' && argument[1] <= '9');
}

std::optional<int> ParseFrameBits(std::string_view text) {
    if (text.empty() || text.size() > 2) {
        return std::nullopt;
    }
    int bits = 0;
    for (char c : text) {
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        bits = bits * 10 + (c - '0');
    }
    if (bits < kFewestFrameBits || bits > kMostFrameBits) {
        return std::nullopt;
    }
    return bits;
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
    Request request;
    std::vector<std::string> operands;
    std::string outputOption; // the option that chose the output, for conflicts
    bool bitsGiven = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (!IsOption(argument)) {
            operands.push_back(argument);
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
        const bool takesValue = name == "--bits" || name == "--format";
        if (!takesValue && name != "--header" && name != "--window") {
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
        if (name == "--bits") {
            const std::optional<int> bits = ParseFrameBits(value);
            if (!bits) {
                return Failure("--bits " + QuotedArgument(value) +
                               ": liczba bitów danych i parzystości musi " + "wynosić od " +
                               std::to_string(kFewestFrameBits) + " do " +
                               std::to_string(kMostFrameBits));
            }
            request.frameBits = *bits;
            bitsGiven = true;
            continue;
        }
        OutputKind output = OutputKind::Window;
        if (name == "--format") {
            const std::optional<OutputKind> format = ParseFormat(value);
            if (!format) {
                return Failure("--format " + QuotedArgument(value) + ": dozwolone text, tsv, json");
            }
            output = *format;
        } else if (name == "--header") {
            output = OutputKind::CHeader;
        }
        if (!outputOption.empty() && outputOption != name) {
            return Failure("opcje " + outputOption + " i " + name + " wykluczają się");
        }
        outputOption = name;
        request.output = output;
    }

    if (request.output == OutputKind::Window) {
        if (!operands.empty() || bitsGiven) {
            return Failure("--window nie przyjmuje innych argumentów");
        }
        return Only(OutputKind::Window);
    }
    if (operands.empty()) {
        return Failure("brak częstotliwości zegara (ubrr --help pokazuje użycie)");
    }
    for (std::size_t i = 0; i < operands.size(); ++i) {
        const QuantityKind kind = i == 0 ? QuantityKind::Clock : QuantityKind::BaudRate;
        const ParsedQuantity parsed = ParseQuantity(operands[i], kind);
        if (parsed.error != QuantityError::None) {
            return Failure(QuantityErrorMessage(operands[i], kind, parsed));
        }
        if (i == 0) {
            request.clockHz = parsed.value;
        } else {
            request.bauds.push_back(parsed.value);
        }
    }
    if (request.output == OutputKind::CHeader && request.bauds.size() != 1) {
        return Failure("--header wymaga dokładnie jednej prędkości transmisji");
    }
    if (request.bauds.empty()) {
        request.bauds = StandardRates();
    }
    CommandLine result;
    result.request = request;
    return result;
}

} // namespace ubrr
