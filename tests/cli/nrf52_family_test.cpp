#include "program_run.h"

#include <gtest/gtest.h>

namespace ubrr {
namespace {

// 16 MHz: a rate the UARTE's table lists takes its value and Value ID, one
// it does not list is worked out and marked so; no receiver figure, so the
// limits line says where the verdict stands, and nothing is vouched for.
TEST(Nrf52Family, RateTableMarksWhereTheValueComesFrom) {
    const CliRun run = RunProgram({"16MHz", "115200", "5787", "--family", "nrf52"});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.out,
              "Zegar: 16000000 Hz, USART nrf52, ramka: 8 bitów danych i parzystości\n"
              "Tryb normalny: 15.259…1000000.000 bit/s; bez błędu: 250000, 500000, 1000000\n"
              "Błąd w tolerancji: normalny brak danych (podaj --tolerance)\n"
              "Odbiornik: Nordic nie podaje tolerancji ani próbkowania odbiornika; ocenia tylko\n"
              "  --tolerance\n"
              "\n"
              "Żądana  Tryb        BAUDRATE    Value ID    Uzyskana  Błąd %  Werdykt\n"
              "115200  normalny  0x01D60000  Baud115200  115107.914  -0.080  bez danych "
              "odbiornika\n"
              "  5787  normalny  0x0017B000   wyliczona    5784.526  -0.043  bez danych "
              "odbiornika\n");
}

// The two peripherals' tables give 115200 differently; at another clock the
// table does not hold, so even a listed rate is worked out.
TEST(Nrf52Family, EachPeripheralItsOwnTableAtSixteenMegahertzOnly) {
    ExpectRuns({{{"16MHz", "115200", "--family", "nrf52-uart", "--format", "tsv"},
                 "clock_hz\tbaud\tbits\tmode\tbaudrate\tvalue_id\tactual_baud\terror_percent\t"
                 "ok_low_percent\tok_high_percent\tmarginal_low_percent\tmarginal_high_percent\t"
                 "verdict\twithin_tolerance\tusable\trecommended\tfamily\n"
                 "16000000\t115200\t8\tnormal\t0x01D7E000\tBaud115200\t115942.029\t0.644\t\t\t\t"
                 "\tno_receiver_figure\tfalse\tfalse\ttrue\tnrf52-uart\n"},
                {{"32MHz", "115200", "--family", "nRF52840", "--format", "tsv"},
                 "clock_hz\tbaud\tbits\tmode\tbaudrate\tvalue_id\tactual_baud\terror_percent\t"
                 "ok_low_percent\tok_high_percent\tmarginal_low_percent\tmarginal_high_percent\t"
                 "verdict\twithin_tolerance\tusable\trecommended\tfamily\n"
                 "32000000\t115200\t8\tnormal\t0x00EBF000\t\t115523.466\t0.281\t\t\t\t"
                 "\tno_receiver_figure\tfalse\tfalse\ttrue\tnrf52\n"}},
               1, &CliRun::out);
}

TEST(Nrf52Family, DecodeHeaderAndPeer) {
    ExpectRuns({{{"decode", "16MHz", "0x01D7E000", "--family", "nrf52"},
                 "Zegar: 16000000 Hz, BAUDRATE 30924800, tryb normalny\n"
                 "Rzeczywista prędkość: 115942.029 bit/s\n"
                 "Najbliższa standardowa: 115200 bit/s, błąd +0.644 %\n"}},
               0, &CliRun::out);
    ExpectRuns({{{"decode", "16MHz", "0x0EBEDFA4", "--family", "nrf52"},
                 "ubrr: BAUDRATE „0x0EBEDFA4”: generator czyta tylko bity 31:12, więc wartość "
                 "musi być wielokrotnością 0x1000\n"},
                {{"decode", "16MHz", "0x10001000", "--family", "nrf52-uart"},
                 "ubrr: BAUDRATE „0x10001000”: największa wartość to 268435456\n"}},
               2, &CliRun::err);
    const CliRun header =
        RunProgram({"16MHz", "115200", "--family", "nrf52", "--tolerance", "1", "--header"});
    EXPECT_EQ(header.exitCode, 0);
    EXPECT_NE(header.out.find("#define UARTE_BAUDRATE 0x01D60000 /* Baud115200 */\n"),
              std::string::npos)
        << header.out;
    // Without a figure of Nordic's the header cannot vouch for the setting.
    const CliRun unjudged = RunProgram({"16MHz", "115200", "--family", "nrf52-uart", "--header"});
    EXPECT_EQ(unjudged.exitCode, 1);
    EXPECT_NE(unjudged.out.find("#error \"ubrr: 115200 bit/s przy zegarze 16000000 Hz: błąd "
                                "+0.644 % bez granicy"),
              std::string::npos)
        << unjudged.out;
    const CliRun link =
        RunProgram({"8MHz", "115200", "--peer", "16MHz,nrf52,normal", "--peer-window", "-4,4"});
    EXPECT_EQ(link.exitCode, 0);
    EXPECT_NE(link.out.find("  115200 bit/s: normalny, -0.080 %\n"), std::string::npos) << link.out;
    const CliRun ownWindow =
        RunProgram({"16MHz", "115200", "--family", "nrf52", "--peer", "16MHz,nrf52-uart"});
    EXPECT_EQ(ownWindow.exitCode, 2);
    EXPECT_EQ(ownWindow.err,
              "ubrr: łącza nie da się ocenić: producent nie podaje okna odbiornika\n");
}

// A crystal's cell writes BAUDRATE as the rate table does, in hexadecimal.
TEST(Nrf52Family, CrystalCellsInHex) {
    const CliRun run = RunProgram({"crystals", "9600", "--family", "nrf52", "--max", "2MHz"});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.out.find("   1843200  0x01555000 n  0.000  bez danych odbiornika, 0 %\n"),
              std::string::npos)
        << run.out;
}

} // namespace
} // namespace ubrr
