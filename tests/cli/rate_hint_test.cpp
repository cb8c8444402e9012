#include "program_families.h"
#include "program_run.h"

#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

namespace ubrr {
namespace {

// The operands of the command a warning suggests ("... czy brakuje
// jednostki: ubrr 2MHz 230400?"), none when it suggests none.
std::vector<std::string> SuggestedOperands(const std::string& err) {
    const std::string::size_type start = err.find(": ubrr ");
    if (start == std::string::npos) {
        return {};
    }
    const std::string::size_type begin = start + 7;
    const std::string::size_type end = err.find("?\n", begin);
    std::istringstream words(err.substr(begin, end - begin));
    std::vector<std::string> operands;
    for (std::string word; words >> word;) {
        operands.push_back(word);
    }
    return operands;
}

// Every hint of every family, run as suggested with the family's option
// kept (the manual: "bez opcji, które trzeba dopisać samemu"), is within the
// family's reach: its own fastest setting, not clock / 8 (ubrr 2 230400
// --family stm32f1 once suggested 2MHz, over 2 MHz / 16).
TEST(RateHint, EverySuggestedCommandIsWithinTheFamilysReach) {
    const std::vector<std::vector<std::string>> mistakes = [] {
        std::vector<std::vector<std::string>> all;
        for (const char* clock : {"1", "2", "4", "8", "11.0592", "16", "20", "48", "80"}) {
            for (const char* rate : {"9600", "115200", "230400", "921600", "3000000"}) {
                all.push_back({clock, rate});
            }
        }
        for (const char* rate : {"9600", "115200", "1000000"}) {
            for (const char* clock : {"1MHz", "4M", "16MHz", "80MHz"}) {
                all.push_back({rate, clock});
            }
        }
        return all;
    }();
    int hints = 0;
    for (const UsartFamily* family : ProgramFamilies().families()) {
        const std::string keyword(family->facts().keyword);
        for (const std::vector<std::string>& mistake : mistakes) {
            std::vector<std::string> arguments = mistake;
            arguments.insert(arguments.end(), {"--family", keyword});
            const CliRun run = RunProgram(arguments);
            std::vector<std::string> suggested = SuggestedOperands(run.err);
            if (suggested.empty()) {
                continue;
            }
            ++hints;
            SCOPED_TRACE(keyword + ": " + mistake[0] + " " + mistake[1] + " -> " + suggested[0] +
                         " " + suggested[1]);
            suggested.insert(suggested.end(), {"--family", keyword});
            const CliRun rerun = RunProgram(suggested);
            EXPECT_NE(rerun.exitCode, 2) << rerun.err;
            EXPECT_EQ(rerun.err.find("przekracza"), std::string::npos) << rerun.err;
        }
    }
    // The grid does give hints, for every kind of divider.
    EXPECT_GT(hints, 100);
}

} // namespace
} // namespace ubrr
