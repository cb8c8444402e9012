#include "usart_brgh.h"

namespace ubrr {
namespace {

StepDivider SpbrgDivider(std::uint32_t oscillatorHz, std::uint64_t cyclesPerStep) {
    return StepDivider{oscillatorHz, cyclesPerStep, 1, std::uint64_t{kLargestUsartSpbrg} + 1};
}

} // namespace

StepDivider UsartBrghDivider(std::uint32_t oscillatorHz, bool brgh) {
    return SpbrgDivider(oscillatorHz, brgh ? 16 : 64);
}

StepDivider UsartSyncDivider(std::uint32_t oscillatorHz) {
    return SpbrgDivider(oscillatorHz, 4);
}

ReceiverWindow UsartBrghReceiverWindow(int frameBits, bool brgh) {
    return SampledReceiverWindow(frameBits,
                                 brgh ? SampledWindow{8, 4, 5} : SampledWindow{16, 8, 8});
}

} // namespace ubrr
