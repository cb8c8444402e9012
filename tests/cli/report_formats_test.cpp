#include "report_formats.h"

#include <gtest/gtest.h>
#include <sstream>

namespace ubrr {
namespace {

std::vector<RateReport> Reports(std::uint32_t clockHz, std::vector<std::uint32_t> bauds) {
    std::vector<RateReport> reports;
    for (std::uint32_t baud : bauds) {
        reports.push_back(ReportRate(clockHz, baud, kDefaultFrameBits));
    }
    return reports;
}

TEST(WriteTextReport, AlignsColumnsWithTheUsersDecimalMark) {
    std::ostringstream out;
    WriteTextReport(out, Reports(16000000, {9600, 300}), ',');
    EXPECT_EQ(out.str(),
              "Zegar: 16000000 Hz, ramka: 8 bitów danych i parzystości\n"
              "Dopuszczalny błąd na każdym końcu łącza: normalny -2,318…+2,288 %, "
              "podwójny -2,000…+1,948 %\n"
              "\n"
              "Prędkość  Tryb      UBRR  Hex    H     L     Rzeczywista  Błąd %  Werdykt\n"
              "    9600  normalny   103  0x067  0x00  0x67     9615,385  +0,160  "
              "w tolerancji, zalecany\n"
              "    9600  podwójny   207  0x0CF  0x00  0xCF     9615,385  +0,160  w tolerancji\n"
              "     300  normalny  3332  0xD04  0x0D  0x04      300,030  +0,010  "
              "w tolerancji, zalecany\n"
              "     300  podwójny     -                                          "
              "nie do osiągnięcia (rejestr poza 0…4095)\n");
}

TEST(WriteTsvReport, LeavesTheRegisterColumnsEmptyWhenUnreachable) {
    std::ostringstream out;
    WriteTsvReport(out, Reports(16000000, {300}));
    EXPECT_EQ(out.str(), "clock_hz\tbaud\tbits\tmode\tubrr\tubrr_hex\tubrr_high\tubrr_low"
                         "\tactual_baud\terror_percent\twithin_tolerance\trecommended\n"
                         "16000000\t300\t8\tnormal\t3332\t0xD04\t0x0D\t0x04\t300.030\t0.010"
                         "\ttrue\ttrue\n"
                         "16000000\t300\t8\tdouble\t\t\t\t\t\t\tfalse\tfalse\n");
}

TEST(WriteCHeader, DefinesTheRecommendedRegister) {
    std::ostringstream out;
    WriteCHeader(out, ReportRate(1843200, 76800, kDefaultFrameBits));
    EXPECT_EQ(out.str(), "/* Wygenerowane przez ubrr: zegar 1843200 Hz, 76800 bit/s, tryb "
                         "podwójny.\n"
                         " * Rzeczywista prędkość 76800.000 bit/s, błąd 0.000 %, w tolerancji "
                         "dla 8 bitów danych i parzystości. */\n"
                         "#ifndef UBRR_SETTINGS_H\n"
                         "#define UBRR_SETTINGS_H\n"
                         "\n"
                         "#define UBRR_CLOCK_HZ 1843200UL\n"
                         "#define UBRR_BAUD 76800UL\n"
                         "#define UBRR_VALUE 2\n"
                         "#define UBRR_HIGH 0x00\n"
                         "#define UBRR_LOW 0x02\n"
                         "#define UBRR_USE_2X 1\n"
                         "\n"
                         "#endif\n");
}

} // namespace
} // namespace ubrr
