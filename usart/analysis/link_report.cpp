#include "link_report.h"

#include "own_receiver.h"

namespace ubrr {
namespace {

// The rule for the peer's receiver: our frame and limit, its own sampling
// and window (a sampling choice such as ONEBIT and --receiver-window are ours).
ToleranceRule PeerRule(const ToleranceRule& ours) {
    ToleranceRule rule = ours;
    rule.singleSample = false;
    rule.ownWindow.reset();
    return rule;
}

// The peer's best setting for our rate in its mode as given, or else the one
// the same rules recommend; none without its clock.
std::optional<ModeReport> PeerMode(const RateReport& ours, const PeerRequest& peer) {
    if (!peer.clock) {
        return std::nullopt;
    }
    const RateReport theirs =
        ReportRate(RateQuestion{peer.clock->family, peer.clock->clockHz, ours.baud,
                                PeerRule(ours.tolerance), false, peer.clockErrorPercent});
    return theirs.modes[peer.clock->mode.value_or(theirs.recommended)];
}

std::optional<ReceiverWindow> OwnWindow(const RateReport& ours, std::size_t mode) {
    return OwnReceiver(*ours.family, mode, ours.modes[mode].setting, ours.tolerance).window;
}

std::optional<ReceiverWindow> PeerWindow(const RateReport& ours, const PeerRequest& peer,
                                         const std::optional<ModeReport>& peerMode) {
    return peer.clock->family->receiver(peerMode->mode, peerMode->setting, PeerRule(ours.tolerance))
        .window;
}

std::optional<ModeLink> LinkOfMode(const RateReport& ours, std::size_t mode, const LinkReport& link,
                                   const PeerRequest& peer,
                                   const std::optional<ModeReport>& peerMode) {
    const std::optional<ReceiverWindow> ownWindow = OwnWindow(ours, mode);
    // Without its clock the peer is taken to be one of ours in the same mode.
    const std::optional<ReceiverWindow> peerWindow = peer.window  ? peer.window
                                                     : peer.clock ? PeerWindow(ours, peer, peerMode)
                                                                  : ownWindow;
    if (!ownWindow || !peerWindow) {
        return std::nullopt;
    }
    const std::optional<LinkCheck> check = CheckLink(
        LinkSide{ours.modes[mode].errorPercent, *ownWindow,
                 ours.clockErrorPercent.value_or(Fraction{})},
        LinkSide{link.peerErrorPercent, *peerWindow, peer.clockErrorPercent.value_or(Fraction{})});
    if (!check) {
        return std::nullopt;
    }
    return ModeLink{*ownWindow, *peerWindow, *check};
}

bool Works(const ModeLink& link) {
    return link.check.toPeer.works && link.check.fromPeer.works;
}

} // namespace

std::optional<LinkReport> ReportLink(const RateReport& ours, const PeerRequest& peer) {
    LinkReport link;
    link.peerClockErrorPercent = peer.clockErrorPercent;
    const std::optional<ModeReport> peerMode = PeerMode(ours, peer);
    if (peerMode && peer.clockErrorPercent && !peerMode->clockEnds) {
        return std::nullopt; // its clock's ends outgrew the exact arithmetic
    }
    if (peerMode) {
        link.peerFamily = peer.clock->family;
        link.peerMode = peerMode->mode;
        link.peerErrorPercent = peerMode->errorPercent;
    } else {
        link.peerErrorPercent = peer.errorPercent.value_or(Fraction{});
    }
    for (std::size_t mode = 0; mode < ours.modes.size(); ++mode) {
        const std::optional<ModeLink> modeLink = LinkOfMode(ours, mode, link, peer, peerMode);
        if (!modeLink) {
            return std::nullopt;
        }
        link.modes.push_back(*modeLink);
        link.works = link.works || Works(*modeLink);
    }
    return link;
}

UnpublishedWindow UnpublishedLinkWindow(const RateReport& ours, const PeerRequest& peer) {
    for (std::size_t mode = 0; mode < ours.modes.size(); ++mode) {
        if (!OwnWindow(ours, mode)) {
            return UnpublishedWindow::Ours;
        }
    }
    return peer.window || !peer.clock || PeerWindow(ours, peer, PeerMode(ours, peer))
               ? UnpublishedWindow::None
               : UnpublishedWindow::Peers;
}

} // namespace ubrr
