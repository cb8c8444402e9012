#include "avr_receiver.h"

namespace ubrr {

ReceiverWindow AvrReceiverWindow(int frameBits, SpeedMode mode) {
    const std::uint64_t samples = AvrCyclesPerStep(mode);
    const std::uint64_t firstMiddleSample = samples / 2;
    return SampledReceiverWindow(frameBits,
                                 SampledWindow{samples, firstMiddleSample, firstMiddleSample + 1});
}

ToleranceBounds AvrRecommendedReceiverError(int frameBits, SpeedMode mode) {
    // Tenths of a percent, by frame bits from kFewestFrameBits.
    static constexpr std::uint64_t kNormalTenths[] = {30, 25, 20, 20, 15, 15};
    static constexpr std::uint64_t kDoubleTenths[] = {25, 20, 15, 15, 15, 10};
    const auto row = static_cast<std::size_t>(frameBits - kFewestFrameBits);
    const std::uint64_t tenths =
        mode == SpeedMode::Normal ? kNormalTenths[row] : kDoubleTenths[row];
    return SymmetricBounds(Fraction{false, tenths, 10});
}

} // namespace ubrr
