#include "rate_report.h"

#include "own_receiver.h"
#include "clock_tolerance.h"
#include "rate_error.h"

#include <algorithm>

namespace ubrr {
namespace {

ModeReport ReportMode(const RateQuestion& question, std::size_t mode) {
    const UsartFamily& family = *question.family;
    const int bits = question.tolerance.frameBits;
    ModeReport report;
    report.mode = mode;
    report.setting = family.bestSetting(question.clockHz, question.baud, mode, bits);
    report.errorPercent = RateErrorPercent(report.setting.actualRate, question.baud);
    report.worstBitErrorPercent =
        family.worstBitErrorPercent(question.clockHz, question.baud, report.setting, mode, bits);
    report.limits = LimitsFor(question.tolerance,
                              OwnReceiver(family, mode, report.setting, question.tolerance));
    report.verdict = Judge(report.limits, JudgedErrorPercent(report));
    return report;
}

// The judged error at one end of the clock's range: the larger of the mean's
// and the worst bit's there.
std::optional<Fraction> JudgedErrorAt(const ModeReport& report, const Fraction& clockErrorPercent) {
    const std::optional<Fraction> mean =
        ErrorAtClockPercent(report.errorPercent, clockErrorPercent);
    if (!mean || !report.worstBitErrorPercent) {
        return mean;
    }
    const std::optional<Fraction> worstBit =
        ErrorAtClockPercent(*report.worstBitErrorPercent, clockErrorPercent);
    if (!worstBit) {
        return std::nullopt;
    }
    return CompareMagnitudes(*worstBit, *mean) > 0 ? worstBit : mean;
}

// Judges both ends of the clock's range, the worse verdict counting; false
// when the exact arithmetic overflows.
bool JudgeOverClockRange(ModeReport& report, const Fraction& clockErrorPercent) {
    const std::optional<Fraction> low = JudgedErrorAt(report, Negated(clockErrorPercent));
    const std::optional<Fraction> high = JudgedErrorAt(report, clockErrorPercent);
    if (!low || !high) {
        return false;
    }
    report.clockEnds = ClockEnds{*low, *high, report.verdict};
    report.verdict = std::max(Judge(report.limits, *low), Judge(report.limits, *high));
    return true;
}

// Whether `candidate` is the better choice than `current`; `current` wins ties.
bool Better(const ModeReport& candidate, const ModeReport& current) {
    if (candidate.verdict != current.verdict) {
        return candidate.verdict < current.verdict;
    }
    if (!UsableVerdict(current.verdict)) {
        // Nothing is recommended then; the mark goes to the smaller error.
        return CompareMagnitudes(WeighedErrorPercent(candidate), WeighedErrorPercent(current)) < 0;
    }
    const Fraction& candidateError = WeighedErrorPercent(candidate);
    const Fraction& currentError = WeighedErrorPercent(current);
    return CompareShares(candidateError, LimitOnSide(candidate.limits->ok, candidateError),
                         currentError, LimitOnSide(current.limits->ok, currentError)) < 0;
}

} // namespace

RateReport ReportRate(const RateQuestion& question) {
    RateReport report;
    report.family = question.family;
    report.clockHz = question.clockHz;
    report.baud = question.baud;
    report.tolerance = question.tolerance;
    report.clockErrorPercent = question.clockErrorPercent;
    if (question.clockErrorPercent) {
        report.clockRange = ClockRangeOf(question.clockHz, *question.clockErrorPercent);
        report.clockEndsOverflow = !report.clockRange;
    }
    for (std::size_t mode = 0; mode < question.family->facts().modes.size(); ++mode) {
        report.modes.push_back(ReportMode(question, mode));
        if (question.clockErrorPercent &&
            !JudgeOverClockRange(report.modes.back(), *question.clockErrorPercent)) {
            report.clockEndsOverflow = true;
        }
        if (Better(report.modes.back(), report.modes[report.recommended])) {
            report.recommended = mode;
        }
    }
    if (question.withSync) {
        if (const std::optional<UsartSetting> sync =
                question.family->bestSyncSetting(question.clockHz, question.baud)) {
            report.sync = SyncReport{*sync, RateErrorPercent(sync->actualRate, question.baud)};
        }
    }
    return report;
}

const ModeReport& RecommendedMode(const RateReport& report) {
    return report.modes[report.recommended];
}

const Fraction& JudgedErrorPercent(const ModeReport& mode) {
    return mode.worstBitErrorPercent &&
                   CompareMagnitudes(*mode.worstBitErrorPercent, mode.errorPercent) > 0
               ? *mode.worstBitErrorPercent
               : mode.errorPercent;
}

const Fraction& WeighedErrorPercent(const ModeReport& mode) {
    if (!mode.clockEnds) {
        return JudgedErrorPercent(mode);
    }
    const Fraction& low = mode.clockEnds->lowPercent;
    const Fraction& high = mode.clockEnds->highPercent;
    const int lowAgainstHigh = mode.limits ? CompareShares(low, LimitOnSide(mode.limits->ok, low),
                                                           high, LimitOnSide(mode.limits->ok, high))
                                           : CompareMagnitudes(low, high);
    return lowAgainstHigh > 0 ? low : high;
}

bool UnusableOnlyByClockSpread(const ModeReport& mode) {
    return mode.clockEnds && UsableVerdict(mode.clockEnds->nominal) && !UsableVerdict(mode.verdict);
}

bool Usable(const RateReport& report) {
    return UsableVerdict(RecommendedMode(report).verdict);
}

} // namespace ubrr
