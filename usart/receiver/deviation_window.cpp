#include "deviation_window.h"

namespace ubrr {

ReceiverWindow WindowOfDeviation(const Fraction& percent) {
    // 1 +- n / (100 d) = (100 d +- n) / (100 d) for percent = n / d.
    const std::uint64_t whole = 100 * percent.denominator;
    return ReceiverWindow{Fraction{false, whole - percent.magnitude, whole},
                          Fraction{false, whole + percent.magnitude, whole}};
}

} // namespace ubrr
