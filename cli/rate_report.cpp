#include "rate_report.h"

#include "rate_error.h"
#include "usart_setting.h"

namespace ubrr {
namespace {

ModeReport ReportMode(std::uint32_t clockHz, std::uint32_t baud, const ToleranceRule& tolerance,
                      SpeedMode mode) {
    ModeReport report;
    report.mode = mode;
    report.registerValue = ClosestRegisterValue(clockHz, baud, mode);
    report.actualRate = SettingRate(UsartFamily::Classic, clockHz, report.registerValue, 0, mode);
    report.errorPercent = RateErrorPercent(report.actualRate, baud);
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
