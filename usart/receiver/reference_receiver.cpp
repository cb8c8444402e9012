#include "reference_receiver.h"

namespace ubrr {

ReceiverWindow ReferenceReceiverWindow(int frameBits) {
    return SampledReceiverWindow(frameBits, SampledWindow{16, 9, 9});
}

} // namespace ubrr
