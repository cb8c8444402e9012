#include "link_check.h"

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

} // namespace

std::optional<LinkDirection> CheckLinkDirection(const Fraction& transmitterErrorPercent,
                                                const Fraction& receiverErrorPercent,
                                                const ReceiverWindow& receiverWindow) {
    const auto transmitter = FactorFromPercent(transmitterErrorPercent);
    const auto receiver = FactorFromPercent(receiverErrorPercent);
    if (!transmitter || !receiver) {
        return std::nullopt;
    }
    const auto ratio = Divide(*transmitter, *receiver);
    if (!ratio) {
        return std::nullopt;
    }
    const auto ratioFraction = ToFraction(*ratio);
    const auto slowMargin = DifferenceInPoints(*ratio, FromFraction(receiverWindow.slowest));
    const auto fastMargin = DifferenceInPoints(FromFraction(receiverWindow.fastest), *ratio);
    if (!ratioFraction || !slowMargin || !fastMargin) {
        return std::nullopt;
    }
    const Fraction zero;
    return LinkDirection{*ratioFraction, *slowMargin, *fastMargin,
                         Compare(*slowMargin, zero) >= 0 && Compare(*fastMargin, zero) >= 0};
}

std::optional<LinkCheck> CheckLink(const Fraction& ourErrorPercent, const ReceiverWindow& ourWindow,
                                   const Fraction& peerErrorPercent,
                                   const ReceiverWindow& peerWindow) {
    const auto toPeer = CheckLinkDirection(ourErrorPercent, peerErrorPercent, peerWindow);
    const auto fromPeer = CheckLinkDirection(peerErrorPercent, ourErrorPercent, ourWindow);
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
