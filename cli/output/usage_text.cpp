#include "usage_text.h"

#include "nearest_standard_rate.h"
#include "option_entry.h"
#include "output_formats.h"
#include "text_table.h"
#include "ubrr_version.h"

#include <algorithm>

namespace ubrr {
namespace {

// "Bez PRĘDKOŚCI: 300, 600, …, 500000 i 1000000 bit/s." from the list itself,
// so the help cannot fall behind it.
std::string DefaultRatesSentence() {
    const std::vector<std::uint32_t> rates = StandardRates();
    std::vector<std::string> items;
    for (std::size_t i = 0; i + 1 < rates.size(); ++i) {
        items.push_back(std::to_string(rates[i]));
    }
    items.back() += " i " + std::to_string(rates.back()) + " bit/s.";
    return WrappedList("Bez PRĘDKOŚCI: ", items, ", ", kLineWidth, Utf8CharacterCount, "");
}

// "  --family F       rodzina USART...": each option with a help line, its
// spellings in one column and the lines of its description in the next.
std::string OptionListText(OptionList options) {
    constexpr std::size_t kIndent = 2;
    constexpr std::size_t kSpellingWidth = 17;
    const std::string continuation(kIndent + kSpellingWidth, ' ');
    std::string text;
    for (const OptionEntry& option : options) {
        if (option.help.empty()) {
            continue;
        }
        std::string spelling(option.shortName.empty() ? "" : std::string(option.shortName) + ", ");
        spelling += option.name;
        spelling += option.placeholder.empty() ? "" : " " + std::string(option.placeholder);
        spelling.resize(std::max(kSpellingWidth, spelling.size() + 1), ' ');
        std::string_view lines = option.help;
        std::string indent = std::string(kIndent, ' ') + spelling;
        for (std::size_t end = lines.find('\n');; end = lines.find('\n')) {
            text += indent + std::string(lines.substr(0, end)) + "\n";
            if (end == std::string_view::npos) {
                break;
            }
            lines.remove_prefix(end + 1);
            indent = continuation;
        }
    }
    return text;
}

} // namespace

std::string HelpText(OptionList options) {
    return "Użycie: ubrr ZEGAR [PRĘDKOŚĆ...] [--family F] [--sync] [--bits N | --frame 8N1]\n"
           "            [--tolerance PROC] [--wide]\n"
           "            [--format " +
           FormatNameList("|") +
           " | --header [--prefix NAZWA]] [-o PLIK]\n"
           "            [--peer-error PROC | --peer ZEGAR[,RODZINA][,TRYB]]\n"
           "            [--peer-window DÓŁ,GÓRA]\n"
           "       ubrr decode ZEGAR WARTOŚĆ [POLE] [--family F]\n"
           "            [--double | --mode TRYB] [--bits N | --frame 8N1]\n"
           "       ubrr crystals PRĘDKOŚĆ... [--family F] [--bits N | --frame 8N1]\n"
           "            [--max-error PROC] [--min ZEGAR] [--max ZEGAR]\n"
           "       ubrr --window | --family list | --help | --version\n"
           "\n"
           "Oblicza wartość rejestru UBRR układu USART dla częstotliwości zegara ZEGAR\n"
           "i prędkości transmisji PRĘDKOŚĆ, w trybie normalnym (dzielnik 16) i podwójnej\n"
           "prędkości (dzielnik 8): najlepszą wartość rejestru 0…4095, rzeczywistą\n"
           "prędkość, błąd w procentach i werdykt: w tolerancji (w zalecanym błędzie\n"
           "odbiornika), na granicy (w paśmie, w którym dowolne dwa końce łącza w tym\n"
           "samym trybie się porozumieją) albo poza tolerancją. Z --family to samo dla\n"
           "rejestrów i wszystkich trybów innej rodziny (AVR, STM32, SAM D, PL011/RP2040,\n"
           "PIC, ESP32, nRF52, MSP430, 8051); gdy producent nie podaje ani okna, ani\n"
           "błędu odbiornika, werdykt brzmi „bez danych odbiornika”, a ocenia tylko\n"
           "--tolerance.\n" +
           DefaultRatesSentence() +
           "\n"
           "Liczby: całkowite lub z kropką albo przecinkiem dziesiętnym, z jednostką\n"
           "(ZEGAR: Hz, k, kHz, M, MHz; PRĘDKOŚĆ: k, M; wielkość liter dowolna), np.\n"
           "16MHz, 16mhz, 9,6MHz, 14.7456M, 14M7456, 1843200, 250k, 115k2. Jednostka może\n"
           "być osobnym argumentem: 16 MHz. Wynik musi być całkowitą liczbą Hz lub bit/s,\n"
           "od 1 do 4294967295.\n"
           "\n"
           "Opcje:\n" +
           OptionListText(options) +
           "\n"
           "decode: rzeczywista prędkość dla wartości rejestru (dziesiętnie lub 0x...;\n"
           "drugie POLE, gdy rodzina ma dwa: xmega BSEL i BSCALE, samd BAUD i FP, pl011\n"
           "UARTIBRD i UARTFBRD, esp32 CLKDIV i CLKDIV_FRAG), najbliższa standardowa\n"
           "prędkość i błąd;\n"
           "--double: tryb podwójnej prędkości; --mode TRYB: tryb rodziny po nazwie\n"
           "z tabeli (jak w --peer); --bits, --frame: ramka, dla której sprawdzana\n"
           "jest para BSEL/BSCALE (domyślnie 8 bitów).\n"
           "crystals: kwarce z handlu (1…32 MHz) od najlepszego, z trybem i błędem każdej\n"
           "PRĘDKOŚCI, oraz reguła zegara dającego 0 % dla wszystkich (wielokrotność NWW\n"
           "16·prędkość albo 8·prędkość); --max-error P: tylko kwarce z błędem do P %,\n"
           "--min, --max: zakres zegarów.\n"
           "\n"
           "Kod wyjścia: 0, gdy każda prędkość ma tryb w tolerancji lub na granicy; 1,\n"
           "gdy któraś ma tylko tryby poza tolerancją (wyniki są wypisane); 2 przy\n"
           "błędnych argumentach; 3, gdy nie można zapisać wyników. Z --peer lub\n"
           "--peer-error 1, gdy dla którejś prędkości żaden tryb nie działa w obu\n"
           "kierunkach; crystals: 1, gdy żaden kwarc nie służy wszystkim prędkościom.\n"
           "\n"
           "Przykłady:\n"
           "  ubrr 16MHz 9600 115k2\n"
           "  ubrr 14.7456MHz --frame 8E1 --tolerance 1\n"
           "  ubrr 16MHz 38400 --header --prefix GPS -o gps_uart.h\n"
           "  ubrr 8MHz --format json\n"
           "  ubrr 20MHz 115200 --family atmega4809 --sync\n"
           "  ubrr 16MHz 115200 --peer-error 0\n"
           "  ubrr decode 8MHz 12\n"
           "  ubrr crystals 9600 115200 --max-error 0.5\n";
}

std::string VersionText() {
    return "ubrr " UBRR_VERSION "\n";
}

} // namespace ubrr
