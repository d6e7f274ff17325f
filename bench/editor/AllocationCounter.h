#pragma once
// Counts the heap allocations of this benchmark binary: global operator new is replaced in
// AllocationCounter.cpp, so a benchmark can report how many allocations its timed loop made.
#include <cstdint>

namespace fig::bench {

uint64_t AllocationCount();

} // namespace fig::bench
