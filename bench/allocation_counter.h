#pragma once

#include <cstdint>

// Heap allocations made through operator new since the program started; the
// benchmarks report them per iteration to show what a recalculation costs in
// allocations, not only in time.
std::uint64_t AllocationCount();
