#pragma once

#include "fraction.h"
#include "receiver_window.h"

#include <cstdint>
#include <optional>

namespace ubrr {

// The UART of the STM8S and STM8AF (RM0016, 22.3.4 "High precision baud rate
// generator"): one whole 16-bit divider,
//   rate = fMASTER / UART_DIV,
// UART_DIV "greater than or equal to 16d", so 16...65535 and one fMASTER
// cycle a step. It is written in two byte registers in an order of its own
// (Figure 118):
//   BRR1 = UART_DIV[11:4],
//   BRR2 = UART_DIV[15:12] in bits 7:4, UART_DIV[3:0] in bits 3:0,
// and the counters take the new value on the write to BRR1, so BRR2 goes
// first. RM0016's example: 10 MHz, 9600 bit/s, UART_DIV = 10000000 / 9600 =
// 1042 = 0x0412, BRR1 0x41, BRR2 0x02. The STM8L's USART (ST's STM8L15x
// library, USART_Init) writes the same BRR1 and BRR2 from fSYSCLK / rate.
inline constexpr std::uint32_t kSmallestStm8UartDiv = 16;
inline constexpr std::uint32_t kLargestStm8UartDiv = 0xFFFF;

// The UART_DIV whose rate lies closest to `baud`, equally far off the
// slower; and the rate of a UART_DIV within its range. 16 MHz, 9600 bit/s:
// 1666.7 cycles, UART_DIV 1667 (0x0683), 9598.080 bit/s.
std::uint32_t ClosestStm8UartDiv(std::uint32_t clockHz, std::uint32_t baud);
Fraction Stm8UartRate(std::uint32_t clockHz, std::uint32_t uartDiv);

// The two registers of a UART_DIV: 0x0683 is BRR1 0x68, BRR2 0x03; 0x1A0B
// is BRR1 0xA0, BRR2 0x1B.
struct Stm8BaudRegisters {
    std::uint32_t brr1 = 0;
    std::uint32_t brr2 = 0;
};

Stm8BaudRegisters Stm8BaudRegistersOf(std::uint32_t uartDiv);

// The receiver's tolerance as ST tabulates it (RM0016 22.3.5, "Clock
// deviation tolerance of the UART receiver"): the largest total deviation at
// which frames are received, by the M bit (8 or 9 bits of data and parity)
// and whether UART_DIV[3:0] is zero, in the column where a noise flag counts
// as an error, since the receiver's three samples are all that catch noise.
// RM0016 repeats RM0008's section 27.3.5 for the F1's USART, the same
// receiver with its 16 samples and the majority of samples 8, 9 and 10
// (RM0016, "Noise error", Table 53), and its figures are RM0008's Tables 192
// and 193: 8 bits 3.75 % with UART_DIV[3:0] zero, 3.33 % otherwise; 9 bits
// 3.41 % and 3.03 %. RM0016's LIN section (22.4) bounds the total deviation
// at the same 3.75 %. None for other word lengths, which the UART has not.
std::optional<Fraction> Stm8UartTolerancePercent(int wordBits, std::uint32_t uartDiv);

// That tolerance as a window of incoming / receiver rate ratios
// (deviation_window.h): 8 bits, UART_DIV 0x0680, 0.9625 ... 1.0375.
std::optional<ReceiverWindow> Stm8UartReceiverWindow(int wordBits, std::uint32_t uartDiv);

} // namespace ubrr
