#pragma once

#include <cstddef>

namespace bench {

// The program's heap allocations so far. A benchmark that links AllocationCounter.cpp replaces
// the global operator new to count them, so a frame can show that it allocates nothing.
std::size_t allocationCount();
// While on, every allocation prints where it was made to standard error (for finding the
// allocations of a frame that should make none).
void traceAllocations(bool on);

} // namespace bench
