#pragma once

#include "tolerance_rule.h"
#include "usart_family.h"

#include <cstddef>

namespace ubrr {

// Our receiver in a mode at a setting: the family's, or the window the rule
// gives in its place. A given window stands alone: the maker's recommended
// error belongs to the maker's window, so it is not kept beside another.
ReceiverModel OwnReceiver(const UsartFamily& family, std::size_t mode, const UsartSetting& setting,
                          const ToleranceRule& rule);

} // namespace ubrr
