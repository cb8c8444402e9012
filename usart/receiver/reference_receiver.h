#pragma once

#include "receiver_window.h"

namespace ubrr {

// The receiver assumed where a maker publishes neither a tolerance nor how
// its receiver samples (Espressif, Nordic): the sampling most documented
// receivers share, 16 samples a bit counted from the start edge and the bit
// decided by the sample at its middle, sample 9, as the PL011's manual, the
// PIC EUSART's and the PIC18 UART's data sheets describe theirs (the 8051's
// and the AVR's vote over the three samples around it). The window follows
// as for those (receiver_window.h): 8 bits 18/19 ... 160/153 (0.9474 ...
// 1.0458), so ±2.236 % for each end.
ReceiverWindow ReferenceReceiverWindow(int frameBits);

} // namespace ubrr
