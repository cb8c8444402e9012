#include "receiver_tolerance.h"

#include <algorithm>

namespace ubrr {
namespace {

// Whole thousandths of a percent, rounded down, of |R - 1| / (R + 1) for a
// window edge R = n / d: the symmetric error of two ends whose ratio
// (1 + e) / (1 - e), or its inverse, reaches R exactly.
UInt128 SymmetricThousandthsAt(const Fraction& edge) {
    const UInt128 whole = edge.denominator;
    const UInt128 distance =
        edge.magnitude > whole ? edge.magnitude - whole : whole - edge.magnitude;
    return 100000 * distance / (edge.magnitude + whole);
}

} // namespace

ToleranceBounds EachEndTolerance(const ReceiverWindow& window) {
    const UInt128 thousandths =
        std::min(SymmetricThousandthsAt(window.slowest), SymmetricThousandthsAt(window.fastest));
    return SymmetricBounds(Fraction{false, thousandths, 1000});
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
