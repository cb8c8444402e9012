#pragma once

#include <string_view>

namespace ubrr {

// Where each family's verdict comes from, by the family's keyword, for the
// reports to say beside its limits: its maker's own receiver figures, a
// window derived from the sampling its maker describes, or nothing to judge
// by but --tolerance. Every family of the program has one.
struct PolishReceiverSource {
    std::string_view keyword;
    std::string_view source;
};

// Sentences that more than one family shares.
inline constexpr std::string_view kAvrAnalysis =
    "okno i zalecany błąd z analizy odbiornika w karcie katalogowej";
inline constexpr std::string_view kMicrochipSampling =
    "Microchip nie podaje tolerancji; okno wyprowadzone z próbkowania opisanego w karcie "
    "katalogowej";
inline constexpr std::string_view kEspressifNothing =
    "Espressif nie podaje tolerancji ani próbkowania odbiornika; ocenia tylko --tolerance";
inline constexpr std::string_view kNordicNothing =
    "Nordic nie podaje tolerancji ani próbkowania odbiornika; ocenia tylko --tolerance";
inline constexpr std::string_view kIntelSampling =
    "Intel nie podaje tolerancji; okno wyprowadzone z próbkowania opisanego w MCS-51 User's "
    "Manual";

inline constexpr PolishReceiverSource kPolishReceiverSources[] = {
    {"classic", kAvrAnalysis},
    {"baud16", kAvrAnalysis},
    {"xmega", "okno i zalecany błąd z analizy odbiornika w podręczniku XMEGA"},
    {"stm32", "tabela tolerancji odbiornika z podręcznika ST (USART receiver tolerance)"},
    {"stm32f1", "tabela tolerancji odbiornika z podręcznika ST (RM0008)"},
    {"stm32-lpuart",
     "tabela tolerancji odbiornika z podręcznika ST (Tolerance of the LPUART receiver)"},
    {"samd", "okno wyprowadzone z próbkowania opisanego w karcie SAM D, zalecany błąd przy 16 "
             "próbkach z jej tabeli"},
    {"pl011", "ARM nie podaje tolerancji; okno wyprowadzone z próbkowania opisanego w "
              "podręczniku PL011"},
    {"pic", kMicrochipSampling},
    {"picuart", kMicrochipSampling},
    {"esp32", kEspressifNothing},
    {"esp32c3", kEspressifNothing},
    {"esp8266", kEspressifNothing},
    {"nrf52", kNordicNothing},
    {"nrf52-uart", kNordicNothing},
    {"msp430", "TI nie podaje tolerancji odbiornika, tylko wzory błędu bitu (kolumny z "
               "--wide); ocenia tylko --tolerance"},
    {"8051", kIntelSampling},
    {"8052-t2", kIntelSampling},
};

} // namespace ubrr
