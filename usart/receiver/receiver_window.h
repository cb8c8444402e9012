#pragma once

#include "fraction.h"

#include <cstdint>

namespace ubrr {

// The whole range of actual / wanted rate ratios of the incoming data that a
// receiver accepts.
struct ReceiverWindow {
    Fraction slowest;
    Fraction fastest;
};

// How a receiver samples a bit: S samples a bit; sample 1 is the one that
// first sees the start bit low, at most one sample after its edge; bit k
// (the start bit is bit 0) is decided by the samples k S + firstSample ...
// k S + lastSample. The frame of D data plus parity bits is read right while
// the stop bit's first deciding sample, with the edge seen at once, falls
// no sooner than the stop bit's start (slow data), and its last, with the
// edge seen a sample late, no later than the stop bit's end (fast data):
//   slowest = (D+1) S / ((D+1) S + firstSample - 1),
//   fastest = (D+2) S / ((D+1) S + lastSample).
// A single sample at the centre is both first and last.
struct SampledWindow {
    std::uint64_t samplesPerBit = 16;
    std::uint64_t firstSample = 9;
    std::uint64_t lastSample = 9;
};

ReceiverWindow SampledReceiverWindow(int frameBits, const SampledWindow& sampling);

} // namespace ubrr
