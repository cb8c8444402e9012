#include "own_receiver.h"

namespace ubrr {

ReceiverModel OwnReceiver(const UsartFamily& family, std::size_t mode, const UsartSetting& setting,
                          const ToleranceRule& rule) {
    if (rule.ownWindow) {
        return ReceiverModel{rule.ownWindow->ratios, std::nullopt};
    }
    return family.receiver(mode, setting, rule);
}

} // namespace ubrr
