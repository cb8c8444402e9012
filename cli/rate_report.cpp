#include "rate_report.h"

namespace ubrr {
namespace {

ModeReport ReportMode(std::uint32_t clockHz, std::uint32_t baud, const ToleranceRule& tolerance,
                      SpeedMode mode) {
    ModeReport report;
    report.mode = mode;
    report.registerValue = ClosestRegisterValue(clockHz, baud, mode);
    const std::uint64_t cyclesPerBit = std::uint64_t{Divisor(mode)} * (report.registerValue + 1);
    report.actualRate = Fraction{false, clockHz, cyclesPerBit};

    // actual / wanted - 1 = (f - baud * cycles) / (baud * cycles)
    const std::uint64_t wantedCycles = std::uint64_t{baud} * cyclesPerBit;
    const bool slow = wantedCycles > clockHz;
    const std::uint64_t difference = slow ? wantedCycles - clockHz : clockHz - wantedCycles;
    report.errorPercent = Fraction{slow, UInt128{difference} * 100, wantedCycles};
    report.limits = LimitsFor(tolerance, mode);
    report.verdict = Judge(report.limits, report.errorPercent);
    return report;
}

// Whether `candidate` is the better choice than `current`; `current` wins ties.
bool Better(const ModeReport& candidate, const ModeReport& current) {
    if (candidate.verdict != current.verdict) {
        return candidate.verdict < current.verdict;
    }
    if (current.verdict == Verdict::OutOfTolerance) {
        // Nothing is recommended then; the mark goes to the smaller error.
        return CompareMagnitudes(candidate.errorPercent, current.errorPercent) < 0;
    }
    return CompareShares(
               candidate.errorPercent, LimitOnSide(candidate.limits.ok, candidate.errorPercent),
               current.errorPercent, LimitOnSide(current.limits.ok, current.errorPercent)) < 0;
}

} // namespace

RateReport ReportRate(std::uint32_t clockHz, std::uint32_t baud, const ToleranceRule& tolerance) {
    RateReport report;
    report.clockHz = clockHz;
    report.baud = baud;
    report.tolerance = tolerance;
    report.normal = ReportMode(clockHz, baud, tolerance, SpeedMode::Normal);
    report.doubleSpeed = ReportMode(clockHz, baud, tolerance, SpeedMode::Double);
    report.recommended =
        Better(report.doubleSpeed, report.normal) ? SpeedMode::Double : SpeedMode::Normal;
    return report;
}

const ModeReport& ModeOf(const RateReport& report, SpeedMode mode) {
    return mode == SpeedMode::Normal ? report.normal : report.doubleSpeed;
}

const ModeReport& RecommendedMode(const RateReport& report) {
    return ModeOf(report, report.recommended);
}

bool Usable(const RateReport& report) {
    return RecommendedMode(report).verdict != Verdict::OutOfTolerance;
}

} // namespace ubrr
