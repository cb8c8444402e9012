#include "pic_usart.h"

#include "receiver_window.h"

namespace ubrr {
namespace {

std::uint64_t CyclesPerStep(EusartMode mode) {
    if (mode.brg16) {
        return mode.brgh ? 4 : 16;
    }
    return mode.brgh ? 16 : 64;
}

// steps = n + 1, n within the register's width.
StepDivider SpbrgDivider(std::uint32_t oscillatorHz, std::uint64_t cyclesPerStep, bool brg16) {
    return StepDivider{oscillatorHz, cyclesPerStep, 1, std::uint64_t{LargestSpbrg(brg16)} + 1};
}

} // namespace

std::uint32_t LargestSpbrg(bool brg16) {
    return brg16 ? kLargestSpbrg16 : kLargestSpbrg8;
}

StepDivider EusartDivider(std::uint32_t oscillatorHz, EusartMode mode) {
    return SpbrgDivider(oscillatorHz, CyclesPerStep(mode), mode.brg16);
}

StepDivider EusartSyncDivider(std::uint32_t oscillatorHz, bool brg16) {
    // F_OSC / (4 (n + 1)) in either width; BRGH is ignored.
    return SpbrgDivider(oscillatorHz, 4, brg16);
}

ReceiverWindow EusartReceiverWindow(int frameBits) {
    return SampledReceiverWindow(frameBits, SampledWindow{16, 9, 9});
}

} // namespace ubrr
