#include "receiver_window.h"

namespace ubrr {

ReceiverWindow SampledReceiverWindow(int frameBits, const SampledWindow& sampling) {
    const std::uint64_t samples = sampling.samplesPerBit;
    const std::uint64_t toStopBit = (static_cast<std::uint64_t>(frameBits) + 1) * samples;
    return ReceiverWindow{Fraction{false, toStopBit, toStopBit + sampling.firstSample - 1},
                          Fraction{false, toStopBit + samples, toStopBit + sampling.lastSample}};
}

} // namespace ubrr
