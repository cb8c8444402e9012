#include "receiver_tolerance.h"

#include "receiver_window.h"

namespace ubrr {
namespace {

// Half of (ratio - 1), in percent: 50 (n - d) / d for ratio n / d.
Fraction HalfMarginPercent(const Fraction& ratio) {
    const UInt128 whole = ratio.denominator;
    Fraction percent;
    percent.negative = ratio.magnitude < whole;
    percent.magnitude = 50 * (percent.negative ? whole - ratio.magnitude : ratio.magnitude - whole);
    percent.denominator = ratio.denominator;
    return percent;
}

} // namespace

ToleranceBounds ReceiverTolerance(int frameBits, SpeedMode mode) {
    const ReceiverWindow window = WholeReceiverWindow(frameBits, mode);
    return ToleranceBounds{HalfMarginPercent(window.slowest), HalfMarginPercent(window.fastest)};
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
