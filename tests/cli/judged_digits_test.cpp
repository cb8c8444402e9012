#include "program_run.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace ubrr {
namespace {

// An error that rounds to its limit gets the digits that show its side, so
// that no printed figure contradicts its verdict; one exactly at the limit
// is within and reads so.
TEST(JudgedDigits, ErrorNeverReadsAsTheLimitItIsNot) {
    const struct {
        std::vector<std::string> arguments;
        const char* line;
    } cases[] = {
        {{"1727830", "100000", "--family", "stm32"},
         "100000  OVER8=0   17  0x0011  101637.059  +1.6371  poza tolerancją, bliższy\n"},
        {{"2044724", "500000", "--family", "pic"},
         "500000  BRGH=1/BRG16=1      0  511181.000  +2.2362  poza tolerancją, bliższy\n"},
        {{"2044724", "500000", "--family", "pic", "--header"},
         "#error \"ubrr: 500000 bit/s przy zegarze 2044724 Hz: błąd +2.2362 % poza tolerancją "
         "-2.236…+2.236 %\"\n"},
        // 1 MHz for 800 kbit/s: exactly +25 %.
        {{"16MHz", "800000", "--tolerance", "25"},
         "800000  normalny     0  1000000.000  +25.000  w tolerancji\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments[0]);
        const std::string out = "\n" + RunProgram(c.arguments).out;
        EXPECT_NE(out.find(std::string("\n") + c.line), std::string::npos) << out;
    }
}

} // namespace
} // namespace ubrr
