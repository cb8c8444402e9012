#include "clock_reach.h"
#include "command_line.h"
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
// family's reach at both ends: its own fastest setting, not clock / 8 (ubrr 2
// 230400 --family stm32f1 once suggested 2MHz, over 2 MHz / 16), and its
// slowest (the swap to ubrr 230400 2 would ask 2 bit/s of 230400 Hz, below
// what BRR reaches there).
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
            // A clock's unit on the second operand shows the swap for certain,
            // whatever the family then reaches, and a missing unit is mended
            // even where the slowest default rates stay out of reach; a
            // guessed swap must work.
            if (mistake[1].find_first_not_of("0123456789.") != std::string::npos ||
                run.err.find("zamienione") == std::string::npos) {
                continue;
            }
            const Request request = ParseCommandLine(suggested).request;
            for (const std::uint32_t baud : request.bauds) {
                EXPECT_TRUE(ReachesRate(*family, request.clockHz, baud)) << baud;
            }
        }
    }
    // The grid does give hints, for every kind of divider.
    EXPECT_GT(hints, 100);
}

} // namespace
} // namespace ubrr
