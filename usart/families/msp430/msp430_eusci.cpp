#include "msp430_eusci.h"

#include <algorithm>
#include <array>
#include <bitset>
#include <cstdlib>
#include <utility>

namespace ubrr {
namespace {

constexpr std::uint64_t kOversampling = 16;
constexpr int kPatternBits = 8;

// Table 30-4: the fractional portion where each row starts, in 1/10000, and
// its UCBRSx.
struct TableRow {
    std::uint32_t from;
    std::uint32_t ucbrs;
};
constexpr std::array<TableRow, 36> kUcbrsTable = {{
    {0, 0x00},    {529, 0x01},  {715, 0x02},  {835, 0x04},  {1001, 0x08}, {1252, 0x10},
    {1430, 0x20}, {1670, 0x11}, {2147, 0x21}, {2224, 0x22}, {2503, 0x44}, {3000, 0x25},
    {3335, 0x49}, {3575, 0x4A}, {3753, 0x52}, {4003, 0x92}, {4286, 0x53}, {4378, 0x55},
    {5002, 0xAA}, {5715, 0x6B}, {6003, 0xAD}, {6254, 0xB5}, {6432, 0xB6}, {6667, 0xD6},
    {7001, 0xB7}, {7147, 0xBB}, {7503, 0xDD}, {7861, 0xED}, {8004, 0xEE}, {8333, 0xBF},
    {8464, 0xDF}, {8572, 0xEF}, {8751, 0xF7}, {9004, 0xFB}, {9170, 0xFD}, {9288, 0xFE},
}};

std::uint64_t Modulation(std::uint32_t ucbrs, int bit) {
    return (ucbrs >> (kPatternBits - 1 - bit % kPatternBits)) & 1U;
}

// BRCLK cycles from the start of a bit to its sample, without the
// synchronisation error.
std::uint64_t CyclesToSample(const Msp430Setting& setting, Msp430Sampling sampling,
                             std::uint64_t modulation) {
    return sampling == Msp430Sampling::Oversampling
               ? kOversampling / 2 * setting.ucbr + setting.ucbrf / 2 + modulation
               : setting.ucbr / 2 + modulation;
}

// Every error of a frame in units of 100 / (2 fBRCLK) percent, so that all
// of them share one denominator: transmit 2 (t fBRCLK baud - (i + 1) fBRCLK),
// receive (2 t fBRCLK +- 1) baud - (2 i + 1) fBRCLK, t in BRCLK cycles.
struct ErrorSpan {
    std::int64_t lowestTransmit = 0; // the start edge, at 0
    std::int64_t highestTransmit = 0;
    std::int64_t lowestReceive = 0;
    std::int64_t highestReceive = 0;
};

ErrorSpan Span(std::uint32_t clockHz, std::uint32_t baud, const Msp430Setting& setting,
               Msp430Sampling sampling, int frameBits) {
    const auto f = static_cast<std::int64_t>(clockHz);
    const auto b = static_cast<std::int64_t>(baud);
    const std::uint64_t cycles = Msp430Cycles(setting, sampling);
    ErrorSpan span;
    bool first = true;
    std::int64_t elapsed = 0; // BRCLK cycles before bit i
    for (int i = 0; i < frameBits + 2; ++i) {
        const std::uint64_t modulation = Modulation(setting.ucbrs, i);
        const auto sample =
            static_cast<std::int64_t>(CyclesToSample(setting, sampling, modulation));
        const std::int64_t ideal = (2 * i + 1) * f;
        const std::int64_t early = (2 * (elapsed + sample) - 1) * b - ideal;
        const std::int64_t late = (2 * (elapsed + sample) + 1) * b - ideal;
        span.lowestReceive = first ? early : std::min(span.lowestReceive, early);
        span.highestReceive = first ? late : std::max(span.highestReceive, late);
        first = false;
        elapsed += static_cast<std::int64_t>(cycles + modulation);
        const std::int64_t transmit = 2 * (elapsed * b - (i + 1) * f);
        span.lowestTransmit = std::min(span.lowestTransmit, transmit);
        span.highestTransmit = std::max(span.highestTransmit, transmit);
    }
    return span;
}

std::uint64_t Magnitude(std::int64_t value) {
    return static_cast<std::uint64_t>(value < 0 ? -value : value);
}

// The worst |error| of each direction, the worse first: patterns are ranked
// by the worse, then by the other, as the guide weighs transmit against
// receive.
std::pair<std::uint64_t, std::uint64_t> WorstOf(const ErrorSpan& span) {
    const std::uint64_t transmit =
        std::max(Magnitude(span.lowestTransmit), Magnitude(span.highestTransmit));
    const std::uint64_t receive =
        std::max(Magnitude(span.lowestReceive), Magnitude(span.highestReceive));
    return {std::max(transmit, receive), std::min(transmit, receive)};
}

Fraction Percent(std::int64_t units, std::uint32_t clockHz) {
    return Fraction{units < 0, UInt128{Magnitude(units)} * 100, 2 * std::uint64_t{clockHz}};
}

} // namespace

Msp430Setting GuideDivider(std::uint32_t clockHz, std::uint32_t baud, Msp430Sampling sampling) {
    const std::uint64_t whole = clockHz / baud; // INT(N)
    if (sampling == Msp430Sampling::Oversampling) {
        const std::uint64_t cycles = std::clamp<std::uint64_t>(
            whole, kOversampling, kOversampling * kLargestUcbr + kLargestUcbrf);
        return Msp430Setting{static_cast<std::uint32_t>(cycles / kOversampling),
                             static_cast<std::uint32_t>(cycles % kOversampling), 0};
    }
    return Msp430Setting{static_cast<std::uint32_t>(std::clamp<std::uint64_t>(
                             whole, kSmallestLowFrequencyUcbr, kLargestUcbr)),
                         0, 0};
}

std::uint32_t TableUcbrs(std::uint32_t clockHz, std::uint32_t baud) {
    const std::uint64_t fraction = clockHz % baud; // N - INT(N) = fraction / baud
    std::uint32_t ucbrs = 0;
    for (const TableRow& row : kUcbrsTable) {
        if (fraction * 10000 >= std::uint64_t{row.from} * baud) {
            ucbrs = row.ucbrs;
        }
    }
    return ucbrs;
}

Msp430BitErrors BitErrors(std::uint32_t clockHz, std::uint32_t baud, const Msp430Setting& setting,
                          Msp430Sampling sampling, int frameBits) {
    const ErrorSpan span = Span(clockHz, baud, setting, sampling, frameBits);
    return Msp430BitErrors{
        Percent(span.lowestTransmit, clockHz), Percent(span.highestTransmit, clockHz),
        Percent(span.lowestReceive, clockHz), Percent(span.highestReceive, clockHz)};
}

Fraction WorstBitError(const Msp430BitErrors& errors) {
    Fraction worst = errors.lowestTransmit;
    for (const Fraction* other :
         {&errors.highestTransmit, &errors.lowestReceive, &errors.highestReceive}) {
        if (CompareMagnitudes(*other, worst) > 0) {
            worst = *other;
        }
    }
    return worst;
}

Fraction LargestMagnitude(const Fraction& lowest, const Fraction& highest) {
    Fraction largest = CompareMagnitudes(lowest, highest) > 0 ? lowest : highest;
    largest.negative = false;
    return largest;
}

std::uint32_t SearchedUcbrs(std::uint32_t clockHz, std::uint32_t baud, const Msp430Setting& divider,
                            Msp430Sampling sampling, int frameBits) {
    Msp430Setting candidate = divider;
    std::uint32_t best = 0;
    std::pair<std::uint64_t, std::uint64_t> bestWorst;
    for (std::uint32_t ucbrs = 0; ucbrs <= kLargestUcbrs; ++ucbrs) {
        candidate.ucbrs = ucbrs;
        const std::pair<std::uint64_t, std::uint64_t> worst =
            WorstOf(Span(clockHz, baud, candidate, sampling, frameBits));
        if (ucbrs == 0 || worst < bestWorst) {
            best = ucbrs;
            bestWorst = worst;
        }
    }
    return best;
}

std::uint64_t Msp430Cycles(const Msp430Setting& setting, Msp430Sampling sampling) {
    return sampling == Msp430Sampling::Oversampling ? kOversampling * setting.ucbr + setting.ucbrf
                                                    : setting.ucbr;
}

Fraction Msp430Rate(std::uint32_t clockHz, const Msp430Setting& setting, Msp430Sampling sampling) {
    const std::uint64_t eighths = kPatternBits * Msp430Cycles(setting, sampling) +
                                  std::bitset<kPatternBits>(setting.ucbrs).count();
    return Fraction{false, UInt128{clockHz} * kPatternBits, eighths};
}

} // namespace ubrr
