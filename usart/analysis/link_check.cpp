#include "link_check.h"

#include "clock_tolerance.h"
#include "exact_ratio.h"

namespace ubrr {
namespace {

// (a - b) * 100, as a Fraction.
std::optional<Fraction> DifferenceInPoints(const ExactRatio& a, const ExactRatio& b) {
    const auto difference = Subtract(a, b);
    if (!difference) {
        return std::nullopt;
    }
    const auto points = MultiplyBy(*difference, 100);
    if (!points) {
        return std::nullopt;
    }
    return ToFraction(*points);
}

// The ratio the receiver sees with each clock off by its own share.
std::optional<ExactRatio> RatioAt(const Fraction& transmitterErrorPercent,
                                  const Fraction& receiverErrorPercent,
                                  const Fraction& transmitterClockPercent,
                                  const Fraction& receiverClockPercent) {
    const auto transmitter = RateFactorAtClock(transmitterErrorPercent, transmitterClockPercent);
    const auto receiver = RateFactorAtClock(receiverErrorPercent, receiverClockPercent);
    if (!transmitter || !receiver) {
        return std::nullopt;
    }
    return Divide(*transmitter, *receiver);
}

} // namespace

std::optional<LinkDirection> CheckLinkDirection(const Fraction& transmitterErrorPercent,
                                                const Fraction& receiverErrorPercent,
                                                const ReceiverWindow& receiverWindow,
                                                const Fraction& transmitterClockPercent,
                                                const Fraction& receiverClockPercent) {
    const Fraction exact;
    const auto ratio = RatioAt(transmitterErrorPercent, receiverErrorPercent, exact, exact);
    const auto slowest = RatioAt(transmitterErrorPercent, receiverErrorPercent,
                                 Negated(transmitterClockPercent), receiverClockPercent);
    const auto fastest = RatioAt(transmitterErrorPercent, receiverErrorPercent,
                                 transmitterClockPercent, Negated(receiverClockPercent));
    if (!ratio || !slowest || !fastest) {
        return std::nullopt;
    }
    const auto ratioFraction = ToFraction(*ratio);
    const auto slowMargin = DifferenceInPoints(*slowest, FromFraction(receiverWindow.slowest));
    const auto fastMargin = DifferenceInPoints(FromFraction(receiverWindow.fastest), *fastest);
    if (!ratioFraction || !slowMargin || !fastMargin) {
        return std::nullopt;
    }
    const Fraction zero;
    return LinkDirection{*ratioFraction, *slowMargin, *fastMargin,
                         Compare(*slowMargin, zero) >= 0 && Compare(*fastMargin, zero) >= 0};
}

std::optional<LinkCheck> CheckLink(const LinkSide& ours, const LinkSide& peers) {
    const auto toPeer = CheckLinkDirection(ours.errorPercent, peers.errorPercent, peers.window,
                                           ours.clockErrorPercent, peers.clockErrorPercent);
    const auto fromPeer = CheckLinkDirection(peers.errorPercent, ours.errorPercent, ours.window,
                                             peers.clockErrorPercent, ours.clockErrorPercent);
    if (!toPeer || !fromPeer) {
        return std::nullopt;
    }
    return LinkCheck{*toPeer, *fromPeer};
}

std::optional<ReceiverWindow> WindowFromPercent(const Fraction& lowPercent,
                                                const Fraction& highPercent) {
    const auto low = FactorFromPercent(lowPercent);
    const auto high = FactorFromPercent(highPercent);
    if (!low || !high) {
        return std::nullopt;
    }
    const auto slowest = ToFraction(*low);
    const auto fastest = ToFraction(*high);
    if (!slowest || !fastest) {
        return std::nullopt;
    }
    return ReceiverWindow{*slowest, *fastest};
}

} // namespace ubrr
