#pragma once

#include "receiver_tolerance.h"
#include "receiver_window.h"
#include "samd_usart.h"

#include <optional>

namespace ubrr {

// The SERCOM USART receiver's window, derived exactly from the sampling the
// data sheets describe (SAM D5x/E5x DS60001507E 34.6.2.6.4 "Asynchronous
// Operational Range", beside Table 34-3; SAM D21 DS40001882D, the same text
// on pages 475-476). With S samples a bit, a majority vote of three samples
// from SF, SM the middle one (CTRLA.SAMPA 0: samples 7-8-9 at 16x, 3-4-5 at
// 8x, so SF = 7, 3, 2 and SM = 8, 4, 2 for S = 16, 8, 3), and D data plus
// parity bits:
//   slowest = (D+1) S / (S-1 + D S + SF),  fastest = (D+2) S / ((D+1) S + SM).
// 8 bits: 16x 144/150 ... 160/152 (0.9600 ... 1.0526, Table 34-3's 96.00 and
// 105.26 %); 8x 72/74 ... 80/76; 3x 27/28 ... 30/29.
ReceiverWindow SercomReceiverWindow(int frameBits, SercomSampling sampling);

// The recommended maximum receiver error of Table 34-3, which the data
// sheets publish for 16-fold oversampling only: 5...10 frame bits ±2.5, 2.0,
// 2.0, 2.0, 1.5, 1.5 %. 8x and 3x have no published figure: no value.
std::optional<ToleranceBounds> SercomRecommendedReceiverError(int frameBits,
                                                              SercomSampling sampling);

} // namespace ubrr
