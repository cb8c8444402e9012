#include "option_table.h"
#include "synopsis.h"

#include <gtest/gtest.h>
#include <set>
#include <string>
#include <string_view>

namespace ubrr {
namespace {

// The options an entry of the synopsis spells: "[--bits" -> "--bits".
std::set<std::string> SpelledOptions(std::string_view entry) {
    std::set<std::string> options;
    std::string word;
    for (const char c : std::string(entry) + " ") {
        if (std::string_view(" \n[]|").find(c) == std::string_view::npos) {
            word += c;
            continue;
        }
        if (word.size() > 1 && word.front() == '-') {
            options.insert(word);
        }
        word.clear();
    }
    return options;
}

// The command an entry calls: its second word when that names one.
unsigned CommandOf(std::string_view entry) {
    for (const CommandName& name : kCommandNames) {
        if (entry.substr(entry.find(' ') + 1).rfind(std::string(name.word) + " ", 0) == 0) {
            return name.command;
        }
    }
    return kRatesCommand;
}

bool SpelledIn(const OptionSpec& option, const std::set<std::string>& spelled) {
    return spelled.count(std::string(option.name)) != 0 ||
           spelled.count(std::string(option.shortName)) != 0;
}

// An option added to a command must reach the help and the manual, which
// both print the synopsis, and one taken away must leave them.
TEST(Synopsis, EachCommandShowsTheOptionsItTakesAndNoOther) {
    const std::string_view alone = std::end(kSynopsis)[-1];
    for (const std::string_view entry : kSynopsis) {
        if (entry == alone) {
            continue;
        }
        const unsigned command = CommandOf(entry);
        std::set<std::string> spelled = SpelledOptions(entry);
        for (const OptionSpec& option : Options()) {
            const bool takes = option.role == OptionRole::Setting && (option.commands & command);
            EXPECT_EQ(SpelledIn(option, spelled), takes) << option.name << " in " << entry;
            spelled.erase(std::string(option.name));
            spelled.erase(std::string(option.shortName));
        }
        EXPECT_EQ(spelled, std::set<std::string>{}) << entry;
    }
    const std::set<std::string> spelledAlone = SpelledOptions(alone);
    for (const OptionSpec& option : Options()) {
        if (option.role == OptionRole::Alone || option.role == OptionRole::Immediate) {
            EXPECT_TRUE(SpelledIn(option, spelledAlone)) << option.name;
        }
    }
}

} // namespace
} // namespace ubrr
