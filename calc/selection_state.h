#pragma once

#include <cstdint>

namespace ubrr {

// What one recalculation leaves for the next; all zero before the first.
struct SelectionState {
    std::int32_t CrystalFrequency = 0; // Hz, the last valid crystal choice
    std::int32_t BaudRate = 0;         // bit/s, the last valid baud-rate choice
    double ErrorRatio = 0;             // of the last successful computation
    double UbrrValue = 0;              // of the last computation, even a failed one
};

} // namespace ubrr
