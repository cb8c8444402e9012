#include "receiver_tolerance.h"

namespace ubrr {
namespace {

// Half of (numerator / denominator - 1), in percent: 50 (n - d) / d.
Fraction HalfMarginPercent(std::uint64_t numerator, std::uint64_t denominator) {
    Fraction percent;
    percent.negative = numerator < denominator;
    percent.magnitude =
        UInt128{50} * (percent.negative ? denominator - numerator : numerator - denominator);
    percent.denominator = denominator;
    return percent;
}

} // namespace

ToleranceBounds ReceiverTolerance(int frameBits, SpeedMode mode) {
    const std::uint64_t samples = Divisor(mode);
    const std::uint64_t firstMiddleSample = samples / 2;
    const std::uint64_t lastMiddleSample = firstMiddleSample + 1;
    const auto bits = static_cast<std::uint64_t>(frameBits);
    return ToleranceBounds{
        HalfMarginPercent((bits + 1) * samples, samples - 1 + bits * samples + firstMiddleSample),
        HalfMarginPercent((bits + 2) * samples, (bits + 1) * samples + lastMiddleSample)};
}

ToleranceBounds RecommendedReceiverError(int frameBits, SpeedMode mode) {
    // Tenths of a percent, by frame bits from kFewestFrameBits.
    static constexpr std::uint64_t kNormalTenths[] = {30, 25, 20, 20, 15, 15};
    static constexpr std::uint64_t kDoubleTenths[] = {25, 20, 15, 15, 15, 10};
    const auto row = static_cast<std::size_t>(frameBits - kFewestFrameBits);
    const std::uint64_t tenths =
        mode == SpeedMode::Normal ? kNormalTenths[row] : kDoubleTenths[row];
    return SymmetricBounds(Fraction{false, tenths, 10});
}

ToleranceBounds SymmetricBounds(const Fraction& percent) {
    Fraction lowest = percent;
    lowest.negative = true;
    Fraction highest = percent;
    highest.negative = false;
    return ToleranceBounds{lowest, highest};
}

bool WithinTolerance(const ToleranceBounds& bounds, const Fraction& errorPercent) {
    return Compare(bounds.lowestPercent, errorPercent) <= 0 &&
           Compare(errorPercent, bounds.highestPercent) <= 0;
}

} // namespace ubrr
