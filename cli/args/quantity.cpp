#include "quantity.h"

#include "ascii_text.h"
#include "quoted_argument.h"
#include "whole_number.h"

namespace ubrr {
namespace {

struct Unit {
    std::string_view name;
    int powerOfTen;
    bool clockOnly; // a unit of frequency, wrong for a rate
};

constexpr Unit kUnits[] = {{"", 0, false},   {"Hz", 0, true}, {"k", 3, false},
                           {"kHz", 3, true}, {"M", 6, false}, {"MHz", 6, true}};

bool Applies(const Unit& unit, QuantityKind kind) {
    return kind == QuantityKind::Clock || !unit.clockOnly;
}

// Units are read in any case: nothing here is milli, so "16mhz" can only mean
// megahertz.
const Unit* FindUnit(std::string_view name, QuantityKind kind) {
    for (const Unit& unit : kUnits) {
        if (SameIgnoringAsciiCase(unit.name, name) && Applies(unit, kind)) {
            return &unit;
        }
    }
    return nullptr;
}

std::size_t CountDigits(std::string_view text, std::size_t from) {
    std::size_t end = from;
    while (end < text.size() && IsAsciiDigit(text[end])) {
        ++end;
    }
    return end - from;
}

// A decimal mark: '.' or ',', or the letter of k or M followed by a digit.
bool IsMark(std::string_view text, std::size_t at) {
    const char c = text[at];
    if (c == '.' || c == ',') {
        return true;
    }
    const char letter = AsciiLowercase(c);
    return (letter == 'k' || letter == 'm') && at + 1 < text.size() && IsAsciiDigit(text[at + 1]);
}

bool AllLetters(std::string_view text) {
    for (char c : text) {
        if (!IsAsciiLetter(c)) {
            return false;
        }
    }
    return true;
}

std::string_view StripLeading(std::string_view digits, char c) {
    while (!digits.empty() && digits.front() == c) {
        digits.remove_prefix(1);
    }
    return digits;
}

std::string_view StripTrailing(std::string_view digits, char c) {
    while (!digits.empty() && digits.back() == c) {
        digits.remove_suffix(1);
    }
    return digits;
}

ParsedQuantity Failure(QuantityError error, std::string unit = {}) {
    ParsedQuantity parsed;
    parsed.error = error;
    parsed.unit = std::move(unit);
    return parsed;
}

// The value whole digits * 10^powerOfTen + fraction digits scaled alike, given
// the digits of the number without a mark.
ParsedQuantity ScaledValue(std::string_view whole, std::string_view fraction, int powerOfTen) {
    whole = StripLeading(whole, '0');
    fraction = StripTrailing(fraction, '0');
    if (whole.empty() && fraction.empty()) {
        return Failure(QuantityError::Zero);
    }
    if (fraction.size() > static_cast<std::size_t>(powerOfTen)) {
        return Failure(QuantityError::NotWhole);
    }
    std::string digits(whole);
    digits += fraction;
    digits.append(static_cast<std::size_t>(powerOfTen) - fraction.size(), '0');
    digits = std::string(StripLeading(digits, '0'));
    const std::optional<std::uint64_t> value = ReadWholeNumber(digits, kLargestQuantity);
    if (!value) {
        return Failure(QuantityError::TooLarge);
    }
    ParsedQuantity parsed;
    parsed.value = static_cast<std::uint32_t>(*value);
    return parsed;
}

std::string_view KindName(QuantityKind kind) {
    return kind == QuantityKind::Clock ? "częstotliwość zegara" : "prędkość transmisji";
}

std::string_view KindUnit(QuantityKind kind) {
    return kind == QuantityKind::Clock ? "Hz" : "bit/s";
}

std::string AllowedUnits(QuantityKind kind) {
    std::string list;
    for (const Unit& unit : kUnits) {
        if (!unit.name.empty() && Applies(unit, kind)) {
            list += list.empty() ? "" : ", ";
            list += unit.name;
        }
    }
    return list;
}

} // namespace

ParsedQuantity ParseQuantity(std::string_view text, QuantityKind kind) {
    if (text.empty()) {
        return Failure(QuantityError::Empty);
    }
    if (text.front() == '-' && text.size() > 1 && IsAsciiDigit(text[1])) {
        return Failure(QuantityError::Negative);
    }
    const std::size_t wholeDigits = CountDigits(text, 0);
    if (wholeDigits == 0) {
        return Failure(QuantityError::NotANumber);
    }
    std::size_t position = wholeDigits;
    std::string_view fraction;
    std::string unitText;
    if (position < text.size() && IsMark(text, position)) {
        fraction = text.substr(position + 1, CountDigits(text, position + 1));
        if (fraction.empty()) {
            return Failure(QuantityError::NotANumber);
        }
        if (IsAsciiLetter(text[position])) {
            // The engineer's "115k2": the unit's letter stands for the mark.
            unitText = text[position];
        }
        position += 1 + fraction.size();
    }
    std::string_view rest = text.substr(position);
    if (unitText.empty() && rest.size() > 1 && rest.front() == ' ') {
        rest.remove_prefix(1);
    }
    unitText += rest;
    if (!AllLetters(unitText)) {
        return Failure(QuantityError::NotANumber);
    }
    const Unit* unit = FindUnit(unitText, kind);
    if (unit == nullptr) {
        // With the letter for the mark the unit is read from both sides of
        // the fraction ("1k2k" as "kk"); the message shows it as written.
        const bool letterMark = !fraction.empty() && IsAsciiLetter(text[wholeDigits]);
        return Failure(QuantityError::UnknownUnit,
                       std::string(letterMark ? text.substr(wholeDigits) : unitText));
    }
    return ScaledValue(text.substr(0, wholeDigits), fraction, unit->powerOfTen);
}

std::string QuantityErrorMessage(std::string_view text, QuantityKind kind,
                                 const ParsedQuantity& parsed) {
    std::string message(KindName(kind));
    if (parsed.error == QuantityError::Empty) {
        return message + ": pusty argument";
    }
    message += " " + QuotedArgument(text) + ": ";
    switch (parsed.error) {
    case QuantityError::NotANumber:
        return message + "to nie jest liczba";
    case QuantityError::Negative:
        return message + "wartość nie może być ujemna";
    case QuantityError::Zero:
        return message + "wartość musi być większa od zera";
    case QuantityError::UnknownUnit:
        return message + "nieznana jednostka " + QuotedArgument(parsed.unit) +
               " (dozwolone: " + AllowedUnits(kind) + ")";
    case QuantityError::NotWhole:
        return message + "wartość musi być całkowitą liczbą " + std::string(KindUnit(kind));
    case QuantityError::TooLarge:
        return message + "wartość za duża (największa to " + std::to_string(kLargestQuantity) +
               " " + std::string(KindUnit(kind)) + ")";
    case QuantityError::Empty:
    case QuantityError::None:
        break;
    }
    return message;
}

} // namespace ubrr
