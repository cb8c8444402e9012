#include "verdict.h"

namespace ubrr {

std::optional<VerdictLimits> LimitsFor(const ToleranceRule& rule, const ReceiverModel& receiver) {
    if (rule.ownLimitPercent) {
        const ToleranceBounds own = SymmetricBounds(*rule.ownLimitPercent);
        return VerdictLimits{own, own};
    }
    const std::optional<ToleranceBounds> band =
        receiver.window ? std::optional<ToleranceBounds>(EachEndTolerance(*receiver.window))
                        : std::nullopt;
    const std::optional<ToleranceBounds> ok = receiver.recommended ? receiver.recommended : band;
    if (!ok) {
        return std::nullopt;
    }
    return VerdictLimits{*ok, band.value_or(*ok)};
}

Verdict Judge(const std::optional<VerdictLimits>& limits, const Fraction& errorPercent) {
    if (!limits) {
        return Verdict::NoReceiverFigure;
    }
    if (WithinTolerance(limits->ok, errorPercent)) {
        return Verdict::Ok;
    }
    if (WithinTolerance(limits->marginal, errorPercent)) {
        return Verdict::Marginal;
    }
    return Verdict::OutOfTolerance;
}

const Fraction& LimitOnSide(const ToleranceBounds& bounds, const Fraction& errorPercent) {
    return errorPercent.negative ? bounds.lowestPercent : bounds.highestPercent;
}

bool UsableVerdict(Verdict verdict) {
    return verdict == Verdict::Ok || verdict == Verdict::Marginal;
}

std::string_view VerdictKey(Verdict verdict) {
    switch (verdict) {
    case Verdict::Ok:
        return "ok";
    case Verdict::Marginal:
        return "marginal";
    case Verdict::NoReceiverFigure:
        return "no_receiver_figure";
    case Verdict::OutOfTolerance:
        break;
    }
    return "out_of_tolerance";
}

} // namespace ubrr
