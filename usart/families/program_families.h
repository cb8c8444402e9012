#pragma once

#include "usart_families.h"

namespace ubrr {

// The AVR families: classic (the default), baud16, xmega; STM32's USART
// (stm32, and stm32f1 with its one mode) and LPUART (stm32-lpuart); the SAM D
// SERCOM, samd; the ARM PL011 (RP2040), pl011; the PIC EUSART, pic, and the
// newer PIC18 UART, picuart; the ESP32's UART, esp32, and the later series',
// esp32c3; the ESP8266's UART, esp8266; the nRF52 UARTE, nrf52, and UART,
// nrf52-uart; the MSP430 eUSCI_A, msp430; the 8051's Timer 1, 8051, and the
// 8052's Timer 2, 8052-t2.
const FamilyList& ProgramFamilies();

} // namespace ubrr
