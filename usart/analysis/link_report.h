#pragma once

#include "peer_request.h"
#include "rate_report.h"

#include <optional>

namespace ubrr {

// The link of one rate against the other end, whose error is given or comes
// from its own best setting at the same rate (its mode as given, or the one
// recommended by the same rules). Each receiver gets its whole window: ours
// from our family's receiver in our mode; the peer's from --peer-window, or
// its family's receiver in its mode (for --peer-error, ours in our mode).
// No value when the exact arithmetic would overflow, or a receiver's window
// is not published.
std::optional<LinkReport> ReportLink(const RateReport& ours, const PeerRequest& peer);

// Whether every receiver window the link of one rate needs is published: ours
// in each mode at its setting, and the peer's at its own unless --peer-window
// gives it.
bool LinkWindowsPublished(const RateReport& ours, const PeerRequest& peer);

} // namespace ubrr
