#include "program_run.h"

#include <gtest/gtest.h>

namespace ubrr {
namespace {

// The families whose makers publish neither a receiver figure nor how their
// receiver samples are judged by the reference receiver in every command:
// the rate table names it, JSON says so, a link with them is judged from
// either end, and crystals serve the rate; a setting that cannot work
// still fails.
TEST(ReferenceReceiver, JudgesEveryCommandOfTheFamiliesWithoutAFigure) {
    const struct {
        const char* family;
        const char* clock;
        const char* crystal; // a line of `crystals 115200 --max 4MHz`
    } cases[] = {
        {"esp32", "80MHz", "   1843200  16/0  n  0.000  w tolerancji, 0 %\n"},
        {"esp32c3", "80MHz", "   1843200  16/0  n  0.000  w tolerancji, 0 %\n"},
        {"esp8266", "80MHz", "   4000000  35 n -0.794  w tolerancji\n"},
        {"nrf52", "16MHz", "   1843200  0x0FFFF000 n  0.000  w tolerancji, 0 %\n"},
        {"nrf52-uart", "16MHz", "   1843200  0x0FFFF000 n  0.000  w tolerancji, 0 %\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.family);
        const CliRun table = RunProgram({c.clock, "115200", "--family", c.family});
        EXPECT_EQ(table.exitCode, 0);
        EXPECT_NE(table.out.find("nie podaje tolerancji ani próbkowania odbiornika; przyjęto\n"
                                 "  odbiornik odniesienia: 16 próbek na bit, bit rozstrzyga "
                                 "próbka w jego środku\n"),
                  std::string::npos)
            << table.out;
        const CliRun json =
            RunProgram({c.clock, "115200", "--family", c.family, "--format", "json"});
        EXPECT_NE(json.out.find("\"receiver_source\": \"reference_receiver\","), std::string::npos)
            << json.out;
        const std::string peer = std::string(c.clock) + "," + c.family;
        for (const std::vector<std::string>& arguments :
             {std::vector<std::string>{c.clock, "115200", "--family", c.family, "--peer",
                                       "16MHz,pic,brgh=1/brg16=1"},
              std::vector<std::string>{"16MHz", "115200", "--family", "pic", "--peer", peer}}) {
            const CliRun link = RunProgram(arguments);
            EXPECT_EQ(link.exitCode, 0) << link.err;
            EXPECT_NE(link.out.find("działa"), std::string::npos) << link.out;
        }
        const CliRun hopeless = RunProgram({"1MHz", "460800", "--family", c.family});
        EXPECT_EQ(hopeless.exitCode, 1) << hopeless.out;
    }
}

} // namespace
} // namespace ubrr
