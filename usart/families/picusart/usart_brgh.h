#pragma once

#include "pic_brg.h"
#include "receiver_window.h"
#include "step_divider.h"

#include <cstdint>

namespace ubrr {

// The older Microchip PIC USART, without BAUDCON and BRG16 (PIC16F87XA
// DS39582 section 10.1, PIC16F62XA DS40044 section 12.1, PIC18FXX2 DS39564
// section 16.1, "USART Baud Rate Generator (BRG)"): a dedicated 8-bit
// generator, X = SPBRG 0 ... 255, and Table "BAUD RATE FORMULA":
//   asynchronous, BRGH 0: F_OSC / (64 (X + 1))
//   asynchronous, BRGH 1: F_OSC / (16 (X + 1))
//   synchronous master (BRGH ignored): F_OSC / (4 (X + 1)).
// steps = X + 1; ClosestBrgSetting (pic_brg.h) chooses X. The sheets say to
// take "the nearest integer value"; their sample calculation (DS39564
// Example 16-1: 16 MHz, 9600 bit/s, BRGH 0: 25.042 -> 25, 9615 bit/s,
// 0.16 %) truncates, and some table rows follow the truncation where the
// nearest value is closer (20 MHz, 57600 bit/s, BRGH 1: the table's 20 gives
// +3.34 %, 21 gives -1.36 %).
inline constexpr std::uint32_t kLargestUsartSpbrg = 255;

StepDivider UsartBrghDivider(std::uint32_t oscillatorHz, bool brgh);
StepDivider UsartSyncDivider(std::uint32_t oscillatorHz);

// No tolerance figure is published. The receiver takes three samples a bit
// and a majority detect circuit decides it (all three sheets, "Sampling");
// only DS40044 says when: with BRGH 0 on the seventh, eighth and ninth
// falling edges of a x16 clock (Figure "RX pin sampling scheme, BRGH = 0"),
// with BRGH 1 on the three Q2/Q4 edges before the second rising edge after
// the first falling edge of a x4 clock. Two of three samples inside the bit
// decide it right, so with BRGH 0 the middle one, sample 8 of 16, rules. With
// BRGH 1 the x4 clock's first falling edge comes up to a quarter bit after
// the start edge and the second rising edge 3/8 bit after it, so the bit is
// decided 3/8 ... 5/8 into it: samples 4 ... 5 of 8 in SampledWindow's
// terms (the few oscillator cycles between the Q2/Q4 samples are left out).
// DS39582 and DS39564 describe no other sampling, and their receivers' x16
// shifter is DS40044's; the narrower BRGH 1 window holds for all of them.
// For 8 bits: BRGH 0 144/151 ... 20/19 (0.95364 ... 1.05263), BRGH 1
// 24/25 ... 80/77 (0.96 ... 1.03896).
ReceiverWindow UsartBrghReceiverWindow(int frameBits, bool brgh);

} // namespace ubrr
