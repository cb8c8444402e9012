#pragma once

#include <cstddef>
#include <string_view>

namespace ubrr {

// Every option of the command line, once: how it is spelt, what value it
// takes, what it cannot stand with and how the help and the completions
// describe it. The reading, the help's option list and the completion files
// all come from here.

enum class OptionId {
    Family,
    Sync,
    Bits,
    Frame,
    Tolerance,
    Wide,
    Format,
    Header,
    Prefix,
    Output,
    PeerError,
    Peer,
    PeerWindow,
    Window,
    EndOfOptions,
    Help,
    Version,
    Double,
    Mode,
    MaxError,
    Min,
    Max,
    OneBit,
};

// What the value is, for what the completions offer.
enum class ValueKind {
    None,      // the option takes no value
    Family,    // a family or chip name
    Format,    // one of the output formats
    FrameBits, // data plus parity bits
    Frame,     // a frame as 8N1
    File,      // a file name
    Text,      // anything else: numbers, percentages, names
};

// The commands an option works with, as bits.
inline constexpr unsigned kRatesCommand = 1;
inline constexpr unsigned kDecodeCommand = 2;
inline constexpr unsigned kCrystalsCommand = 4;
inline constexpr unsigned kEveryCommand = kRatesCommand | kDecodeCommand | kCrystalsCommand;

// Options of one group set the same thing in different ways, so two
// different ones exclude each other as soon as the second is read.
enum class ChoiceGroup { None, Output, Frame, Mode };

// How an option stands to the other arguments.
enum class OptionRole {
    Setting,      // read with the others
    Alone,        // takes no other argument
    Immediate,    // wins over every other argument
    EndOfOptions, // "--": what follows are operands
};

// A rule between options, checked once every argument is read.
enum class Relation {
    Excludes,      // not together with `others` (with `otherValue`, when given)
    RequiresOneOf, // only with one of `others`
};

struct OptionConflict {
    Relation relation = Relation::Excludes;
    std::string_view others[2] = {};
    std::string_view otherValue; // the other's value as last given; empty: any
    std::string_view message;
};

inline constexpr std::size_t kMostConflicts = 3;

struct OptionSpec {
    OptionId id;
    std::string_view name;      // the long spelling
    std::string_view shortName; // empty when there is none
    ValueKind value;
    unsigned commands;
    OptionRole role;
    ChoiceGroup group;
    OptionConflict conflicts[kMostConflicts];
    std::string_view placeholder; // the value in the help, "F" in "--family F"
    std::string_view help;        // the help's lines; empty: not in the option list
    std::string_view brief;       // the completions' description
    std::string_view valueName;   // the completions' name of the value
};

struct OptionList {
    const OptionSpec* first;
    const OptionSpec* last;
    const OptionSpec* begin() const { return first; }
    const OptionSpec* end() const { return last; }
};

// The options in the order of the help's option list; those the help
// describes elsewhere come last.
OptionList Options();

// The option spelt `spelling` (long or short), or none.
const OptionSpec* FindOption(std::string_view spelling);

// The words that, as the first operand, choose a command other than the
// rate table.
struct CommandName {
    std::string_view word;
    unsigned command; // one of the command bits
};
inline constexpr CommandName kCommandNames[] = {{"decode", kDecodeCommand},
                                                {"crystals", kCrystalsCommand}};

} // namespace ubrr
