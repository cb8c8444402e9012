#include "program_run.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace ubrr {
namespace {

// --receiver-window in place of our family's receiver: the table's limits
// and verdicts, the link's own window and the exit code follow it; the
// peer's receiver stays its own.
TEST(ReceiverWindow, JudgesTheTableAndTheLink) {
    const struct {
        std::vector<std::string> arguments;
        int exitCode;
        std::vector<const char*> lines; // each a whole line of the output
    } cases[] = {
        // The AVR's own window says normal +2.124 % is marginal, double ok.
        {{"16MHz", "57600", "--receiver-window", "-1,1"},
         1,
         {"Błąd w tolerancji: normalny -0.497…+0.497 %, podwójny -0.497…+0.497 %\n",
          "Odbiornik: okno podane w --receiver-window: -1.000…+1.000 %\n",
          " 57600  normalny    16  58823.529  +2.124  poza tolerancją\n",
          " 57600  podwójny    34  57142.857  -0.794  poza tolerancją, bliższy\n"}},
        // A window that is the band of nothing marginal: the maker's
        // recommended error does not come along.
        {{"16MHz", "57600", "--receiver-window", "-8,8"},
         0,
         {"Błąd w tolerancji: normalny -3.846…+3.846 %, podwójny -3.846…+3.846 %\n",
          " 57600  normalny    16  58823.529  +2.124  w tolerancji\n"}},
        // Decimal commas, and the default family named in no other line.
        {{"16MHz", "115200", "--receiver-window", "-4,0,3,9"},
         1,
         {"Odbiornik: okno podane w --receiver-window: -4.000…+3.900 %\n"}},
        // --peer-error alone: the peer is a receiver like ours.
        {{"16MHz", "115200", "--receiver-window", "-4,4", "--peer-error", "0"},
         0,
         {"0.96000…1.04000 w trybie normalnym, 0.96000…1.04000 w podwójnym;\n",
          "  115200  normalny  nadawanie  0.96451   +0.451   +7.549  działa\n",
          "  115200  normalny  odbiór     1.03680   +7.680   +0.320  działa\n"}},
        {{"16MHz", "115200", "--receiver-window", "-1,1", "--peer-error", "0"},
         1,
         {"  115200  podwójny  odbiór     0.97920   -1.080   +3.080  nie działa\n"}},
        // The peer's window is its family's: 0.96000…1.03896 in double.
        {{"16MHz", "115200", "--receiver-window", "-1,1", "--peer", "8MHz"},
         0,
         {"  115200  normalny  nadawanie  1.00000   +4.000   +3.896  działa\n",
          "  115200  normalny  odbiór     1.00000   +1.000   +1.000  działa\n"}},
        // --tolerance stays the table's limit; the window is the link's.
        {{"16MHz", "115200", "--receiver-window", "-4,4", "--peer-error", "0", "--tolerance", "1"},
         0,
         {"Błąd w tolerancji: normalny -1.000…+1.000 %, podwójny -1.000…+1.000 %\n",
          "0.96000…1.04000 w trybie normalnym, 0.96000…1.04000 w podwójnym;\n"}},
        {{"16MHz", "115200", "--receiver-window", "-4,3.9", "--family", "xmega", "--format",
          "json"},
         0,
         {"      \"receiver_source\": \"given_window\",\n"}},
        {{"16MHz", "57600", "--receiver-window", "-1,1", "--header"},
         1,
         {" * Odbiornik: okno podane w --receiver-window: -1.000…+1.000 %. */\n"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments[3] + " " + c.arguments.back());
        const CliRun run = RunProgram(c.arguments);
        EXPECT_EQ(run.exitCode, c.exitCode);
        for (const char* line : c.lines) {
            EXPECT_NE(("\n" + run.out).find(std::string("\n") + line), std::string::npos) << line;
        }
    }
}

// The messages of --peer-window's values.
TEST(ReceiverWindow, RefusesWhatIsNoWindow) {
    ExpectRuns({{{"16MHz", "--receiver-window", "4,3.9"},
                 "ubrr: --receiver-window „4,3.9”: podaj okno odbiornika jako DÓŁ,GÓRA w "
                 "procentach, np. -4,3.9\n"},
                {{"16MHz", "--receiver-window", "-4,3.9999"},
                 "ubrr: --receiver-window „-4,3.9999”: podaj okno odbiornika jako DÓŁ,GÓRA w "
                 "procentach, np. -4,3.9\n"},
                {{"16MHz", "--receiver-window", "-4,0,3"},
                 "ubrr: --receiver-window „-4,0,3”: podaj okno odbiornika jako DÓŁ,GÓRA w "
                 "procentach, np. -4,3.9\n"},
                {{"crystals", "9600", "--receiver-window", "-4,4"},
                 "ubrr: crystals nie przyjmuje opcji --receiver-window\n"}},
               2, &CliRun::err);
}

} // namespace
} // namespace ubrr
