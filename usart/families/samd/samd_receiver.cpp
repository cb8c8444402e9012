#include "samd_receiver.h"

namespace ubrr {
namespace {

// The first and the middle sample of the vote, CTRLA.SAMPA 0: the data
// sheet's SF and SM.
SampledWindow VoteOf(std::uint64_t samples) {
    switch (samples) {
    case 16:
        return SampledWindow{16, 7, 8};
    case 8:
        return SampledWindow{8, 3, 4};
    default:
        return SampledWindow{samples, 2, 2};
    }
}

} // namespace

ReceiverWindow SercomReceiverWindow(int frameBits, SercomSampling sampling) {
    return SampledReceiverWindow(frameBits, VoteOf(SercomSamplesPerBit(sampling)));
}

std::optional<ToleranceBounds> SercomRecommendedReceiverError(int frameBits,
                                                              SercomSampling sampling) {
    if (SercomSamplesPerBit(sampling) != 16) {
        return std::nullopt;
    }
    // Tenths of a percent, by frame bits from kFewestFrameBits.
    static constexpr std::uint64_t kTenths[] = {25, 20, 20, 20, 15, 15};
    const auto row = static_cast<std::size_t>(frameBits - kFewestFrameBits);
    return SymmetricBounds(Fraction{false, kTenths[row], 10});
}

} // namespace ubrr
