#pragma once

#include "pic_brg.h"
#include "receiver_window.h"
#include "step_divider.h"

#include <cstdint>

namespace ubrr {

// The Microchip PIC EUSART's baud-rate generator, from the data sheets'
// "EUSART Baud Rate Generator (BRG)" section (PIC16(L)F1454/5/9 DS41639
// section 23.4 and Table 23-3, PIC16(L)F1938/9 DS41574, PIC16LF1904/6/7,
// PIC18(L)F26/45/46K40 DS40001816): the BAUD RATE FORMULAS table gives, for
// the value n of the SPBRGH:SPBRGL pair (SPxBRGH:SPxBRGL in newer sheets),
//   BRGH 0, BRG16 0: F_OSC / (64 (n + 1)), 8 bits (SPBRGL)
//   BRGH 1, BRG16 0: F_OSC / (16 (n + 1)), 8 bits
//   BRGH 0, BRG16 1: F_OSC / (16 (n + 1)), 16 bits (SPBRGH:SPBRGL)
//   BRGH 1, BRG16 1: F_OSC / (4 (n + 1)),  16 bits
//   synchronous master (SYNC 1, BRGH ignored): F_OSC / (4 (n + 1)), 8 or 16
//   bits by BRG16.
// Every n is usable, 0 included (the tables list SPBRG 0: 3.6864 MHz gives
// 57600 bit/s with BRGH 0, BRG16 0). steps = n + 1 of 64, 16 or 4 cycles;
// ClosestBrgSetting (pic_brg.h) chooses n, the closest rate as the tables
// give it. The sheets' sample calculation takes the integer part of
// F_OSC / (64 rate) - 1 instead (16 MHz, 9600 bit/s: 25.042 -> 25), which
// differs where the fraction is about a half or more: 20 MHz, 9600 bit/s
// is 31.55, and the table has 32 (9470 bit/s, -1.36 %), not 31 (+1.73 %).
struct EusartMode {
    bool brgh = false;  // High Baud Rate Select
    bool brg16 = false; // 16-bit Baud Rate Generator
};

inline constexpr std::uint32_t kLargestSpbrg8 = 255;
inline constexpr std::uint32_t kLargestSpbrg16 = 65535;

// The largest n: 255 with BRG16 0 (SPBRGH is not used), 65535 with BRG16 1;
// no other value is invalid.
std::uint32_t LargestSpbrg(bool brg16);

StepDivider EusartDivider(std::uint32_t oscillatorHz, EusartMode mode);
StepDivider EusartSyncDivider(std::uint32_t oscillatorHz, bool brg16);

// The data sheets publish no tolerance figure and no recommended error.
// Their receiver ("Receiving Data") finds the falling edge of the start bit,
// counts half a bit to its centre and checks it is still low, then counts a
// full bit to the centre of each next bit and decides it by a majority
// detect circuit, the stop bit last; its data recovery block runs at 16 times
// the baud rate. SampledReceiverWindow with 16 samples a bit, decided by
// sample 9 (the middle of the three), derived from that scheme, for every mode. With BRGH 1 and
// BRG16 1 a bit lasts 4 (n + 1) oscillator cycles, fewer than 16 for n below 3, so there the
// 16-times shifter cannot be literal; the data sheets describe no other sampling, and the window is
// the same. The EUSART's own frames have 8 or 9 bits: 18/19 ... 160/153 (0.9474 ... 1.0458) and
// 20/21 ... 176/169 (0.9524 ... 1.0414).
ReceiverWindow EusartReceiverWindow(int frameBits);

} // namespace ubrr
