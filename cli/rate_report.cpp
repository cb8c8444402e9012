#include "rate_report.h"

namespace ubrr {
namespace {

ModeReport ReportMode(std::uint32_t clockHz, std::uint32_t baud, int frameBits, SpeedMode mode) {
    ModeReport report;
    report.mode = mode;
    report.registerValue = ClosestRegisterValue(clockHz, baud, mode);
    if (!report.registerValue) {
        return report;
    }
    const std::uint64_t cyclesPerBit = std::uint64_t{Divisor(mode)} * (*report.registerValue + 1);
    report.actualRate = Fraction{false, clockHz, cyclesPerBit};

    // actual / wanted - 1 = (f - baud * cycles) / (baud * cycles)
    const std::uint64_t wantedCycles = std::uint64_t{baud} * cyclesPerBit;
    const bool slow = wantedCycles > clockHz;
    const std::uint64_t difference = slow ? wantedCycles - clockHz : clockHz - wantedCycles;
    report.errorPercent = Fraction{slow, UInt128{difference} * 100, wantedCycles};
    report.withinTolerance =
        WithinTolerance(ReceiverTolerance(frameBits, mode), report.errorPercent);
    return report;
}

// Whether `candidate` is the better choice than `current`; `current` wins ties.
bool Better(const ModeReport& candidate, const ModeReport& current) {
    if (!candidate.registerValue) {
        return false;
    }
    if (!current.registerValue) {
        return true;
    }
    if (candidate.withinTolerance != current.withinTolerance) {
        return candidate.withinTolerance;
    }
    return CompareMagnitudes(candidate.errorPercent, current.errorPercent) < 0;
}

} // namespace

RateReport ReportRate(std::uint32_t clockHz, std::uint32_t baud, int frameBits) {
    RateReport report;
    report.clockHz = clockHz;
    report.baud = baud;
    report.frameBits = frameBits;
    report.normal = ReportMode(clockHz, baud, frameBits, SpeedMode::Normal);
    report.doubleSpeed = ReportMode(clockHz, baud, frameBits, SpeedMode::Double);
    if (Better(report.doubleSpeed, report.normal)) {
        report.recommended = SpeedMode::Double;
    } else if (report.normal.registerValue) {
        report.recommended = SpeedMode::Normal;
    }
    return report;
}

} // namespace ubrr
