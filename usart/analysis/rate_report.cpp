#include "rate_report.h"

#include "own_receiver.h"
#include "rate_error.h"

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

// Whether `candidate` is the better choice than `current`; `current` wins ties.
bool Better(const ModeReport& candidate, const ModeReport& current) {
    if (candidate.verdict != current.verdict) {
        return candidate.verdict < current.verdict;
    }
    if (!UsableVerdict(current.verdict)) {
        // Nothing is recommended then; the mark goes to the smaller error.
        return CompareMagnitudes(JudgedErrorPercent(candidate), JudgedErrorPercent(current)) < 0;
    }
    const Fraction& candidateError = JudgedErrorPercent(candidate);
    const Fraction& currentError = JudgedErrorPercent(current);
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
    for (std::size_t mode = 0; mode < question.family->facts().modes.size(); ++mode) {
        report.modes.push_back(ReportMode(question, mode));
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

bool Usable(const RateReport& report) {
    return UsableVerdict(RecommendedMode(report).verdict);
}

} // namespace ubrr
