#include "usage_text.h"

#include "ubrr_version.h"

namespace ubrr {

std::string HelpText() {
    return "Użycie: ubrr ZEGAR [PRĘDKOŚĆ...] [--family F] [--sync] [--bits N | --frame 8N1]\n"
           "            [--tolerance PROC] [--wide]\n"
           "            [--format text|tsv|json | --header [--prefix NAZWA]] [-o PLIK]\n"
           "       ubrr --window | --family list | --help | --version\n"
           "\n"
           "Oblicza wartość rejestru UBRR układu USART dla częstotliwości zegara ZEGAR\n"
           "i prędkości transmisji PRĘDKOŚĆ, w trybie normalnym (dzielnik 16) i podwójnej\n"
           "prędkości (dzielnik 8): najlepszą wartość rejestru 0…4095, rzeczywistą\n"
           "prędkość, błąd w procentach i werdykt: w tolerancji (w zalecanym błędzie\n"
           "odbiornika), na granicy (do połowy okna odbiornika) albo poza tolerancją.\n"
           "Bez PRĘDKOŚCI: 300, 600, 1200, 2400, 4800, 9600, 14400, 19200, 28800, 38400,\n"
           "57600, 76800, 115200, 230400, 250000, 500000 i 1000000 bit/s.\n"
           "\n"
           "Liczby: całkowite lub z kropką albo przecinkiem dziesiętnym, z jednostką\n"
           "(ZEGAR: Hz, k, kHz, M, MHz; PRĘDKOŚĆ: k, M; wielkość liter dowolna), np.\n"
           "16MHz, 16mhz, 9,6MHz, 14.7456M, 14M7456, 1843200, 250k, 115k2. Jednostka może\n"
           "być osobnym argumentem: 16 MHz. Wynik musi być całkowitą liczbą Hz lub bit/s,\n"
           "od 1 do 4294967295.\n"
           "\n"
           "Opcje:\n"
           "  --family F       rodzina USART: classic (UBRR, domyślna), baud16\n"
           "                   (USARTn.BAUD; ZEGAR to CLK_PER), xmega (BSEL i BSCALE)\n"
           "                   albo nazwa układu; --family list pokazuje nazwy\n"
           "  --sync           także tryb synchroniczny master (i SPI master), bez werdyktu\n"
           "  --bits N         bity danych i parzystości w ramce, od 5 do 10 (domyślnie 8)\n"
           "  --frame F        ramka jak 8N1, 7E1, 8O2, 9N1 (zamiast --bits)\n"
           "  --tolerance P    własna granica błędu ±P % zamiast granic odbiornika\n"
           "  --wide           tabela ze wszystkimi kolumnami (Hex, H, L)\n"
           "  --format F       text (dla ludzi, przecinek według ustawień regionalnych),\n"
           "                   tsv lub json (dla skryptów, zawsze kropka)\n"
           "  --header         nagłówek C z wartością rejestru dla jednej PRĘDKOŚCI\n"
           "  --prefix NAZWA   przedrostek makr nagłówka (domyślnie UBRR)\n"
           "  -o, --output P   zapis do pliku P: cały albo wcale\n"
           "  --window         teksty okna kalkulatora dla wszystkich 126 par\n"
           "  --               koniec opcji\n"
           "  -h, --help       ten opis\n"
           "  -V, --version    wersja programu\n"
           "\n"
           "Kod wyjścia: 0, gdy każda prędkość ma tryb w tolerancji lub na granicy; 1,\n"
           "gdy któraś ma tylko tryby poza tolerancją (wyniki są wypisane); 2 przy\n"
           "błędnych argumentach; 3, gdy nie można zapisać wyników.\n"
           "\n"
           "Przykłady:\n"
           "  ubrr 16MHz 9600 115k2\n"
           "  ubrr 14.7456MHz --frame 8E1 --tolerance 1\n"
           "  ubrr 16MHz 38400 --header --prefix GPS -o gps_uart.h\n"
           "  ubrr 8MHz --format json\n"
           "  ubrr 20MHz 115200 --family atmega4809 --sync\n";
}

std::string VersionText() {
    return "ubrr " UBRR_VERSION "\n";
}

} // namespace ubrr
