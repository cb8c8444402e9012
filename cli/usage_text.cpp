#include "usage_text.h"

#include "ubrr_version.h"

namespace ubrr {

std::string HelpText() {
    return "Użycie: ubrr ZEGAR [PRĘDKOŚĆ...] [--bits N] [--format text|tsv|json | --header]\n"
           "       ubrr --window | --help | --version\n"
           "\n"
           "Oblicza wartość rejestru UBRR układu USART dla częstotliwości zegara ZEGAR\n"
           "i prędkości transmisji PRĘDKOŚĆ, w trybie normalnym (dzielnik 16) i podwójnej\n"
           "prędkości (dzielnik 8): wartość rejestru, jej zapis szesnastkowy i bajty,\n"
           "rzeczywistą prędkość, błąd w procentach i ocenę względem tolerancji odbiornika.\n"
           "Bez PRĘDKOŚCI: 300, 600, 1200, 2400, 4800, 9600, 14400, 19200, 28800, 38400,\n"
           "57600, 76800, 115200, 230400, 250000, 500000 i 1000000 bit/s.\n"
           "\n"
           "Liczby: całkowite lub z kropką albo przecinkiem dziesiętnym, z jednostką\n"
           "(ZEGAR: Hz, k, kHz, M, MHz; PRĘDKOŚĆ: k, M), np. 16MHz, 9,6MHz, 14.7456M,\n"
           "1843200, 250k. Wynik musi być całkowitą liczbą Hz lub bit/s, od 1\n"
           "do 4294967295.\n"
           "\n"
           "Opcje:\n"
           "  --bits N        bity danych i parzystości w ramce, od 5 do 10 (domyślnie 8)\n"
           "  --format F      text (dla ludzi, przecinek według ustawień regionalnych),\n"
           "                  tsv lub json (dla skryptów, zawsze kropka)\n"
           "  --header        nagłówek C z wartością rejestru dla jednej PRĘDKOŚCI\n"
           "  --window        teksty okna kalkulatora dla wszystkich 126 par\n"
           "  -h, --help      ten opis\n"
           "  -V, --version   wersja programu\n"
           "\n"
           "Kod wyjścia: 0, gdy każdą prędkość osiąga co najmniej jeden tryb; 1, gdy\n"
           "któraś jest nieosiągalna; 2 przy błędnych argumentach; 3, gdy nie można\n"
           "zapisać wyników.\n";
}

std::string VersionText() {
    return "ubrr " UBRR_VERSION "\n";
}

} // namespace ubrr
