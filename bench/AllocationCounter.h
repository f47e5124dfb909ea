#pragma once

#include <cstddef>

namespace bench {

// The program's heap allocations so far. A benchmark that links AllocationCounter.cpp replaces
// the global operator new to count them, so a frame can show that it allocates nothing.
std::size_t allocationCount();

} // namespace bench
