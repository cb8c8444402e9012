#pragma once

#include "pic_brg.h"
#include "receiver_window.h"
#include "step_divider.h"

#include <cstdint>

namespace ubrr {

// The UART module of the newer PIC18 parts (K42, Q43, Q84 ...), beside or
// instead of the EUSART, from their data sheets' "UART Baud Rate Generator"
// section: 16-bit UxBRG (UxBRGH:UxBRGL), the rate range by BRGS (UxCON0):
//   BRGS 0, normal rate: F_OSC / (16 (UxBRG + 1))
//   BRGS 1, high rate:   F_OSC / (4 (UxBRG + 1))
// Every UxBRG 0...65535 is usable; ClosestBrgSetting (pic_brg.h) chooses it.
// The sheets recommend the normal rate where both reach the rate.
inline constexpr std::uint32_t kLargestUxbrg = 65535;

StepDivider PicUartDivider(std::uint32_t oscillatorHz, bool highRate);

// No tolerance figure and no recommended error are published. The receiver
// ("Receiving Data") starts its BRG clock on the falling edge of the start
// bit and times to the centre of each bit: at the normal rate 16 BRG clocks
// a bit, samples at counts 7, 8 and 9 decided by majority; at the high rate
// 4 BRG clocks a bit and one sample, in the middle. SampledReceiverWindow
// with 16 samples a bit decided by sample 9, or 4 decided by sample 3,
// derived from that scheme; it takes the edge as seen up to one BRG clock late, where the
// sheets have the edge start the clock itself, so the window errs narrow.
// 8 bits: normal 18/19 ... 160/153 (0.9474 ... 1.0458), high 18/19 ... 40/39
// (0.9474 ... 1.0256).
ReceiverWindow PicUartReceiverWindow(int frameBits, bool highRate);

} // namespace ubrr
