/*
 * Replaces the global operator new and delete with versions built on malloc and free, and counts
 * each call to new in one atomic counter shared by all threads. While tracing is on, the same call
 * also writes its stack to standard error before it allocates. Relaxed ordering is enough, since
 * the counter and the flag order no other data.
 */
#include "AllocationCounter.h"

#include <execinfo.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
std::atomic<std::size_t> allocations{0};
std::atomic<bool> tracing{false};
// Stops recursion: an operator new reached from inside the trace is still counted, but not traced
// again.
thread_local bool insideTrace = false;

void trace() {
    if (!tracing.load(std::memory_order_relaxed) || insideTrace) {
        return;
    }
    insideTrace = true;
    void* frames[24];
    const int count = backtrace(frames, 24);
    static const char rule[] = "-- operator new\n";
    [[maybe_unused]] const auto written = write(STDERR_FILENO, rule, sizeof rule - 1);
    backtrace_symbols_fd(frames, count, STDERR_FILENO);
    insideTrace = false;
}
} // namespace

void bench::traceAllocations(bool on) {
    tracing.store(on, std::memory_order_relaxed);
}

std::size_t bench::allocationCount() {
    return allocations.load(std::memory_order_relaxed);
}

// Kept out of line, so that the compiler does not pair an inlined allocation with the free()
// below and warn about a mismatch.
[[gnu::noinline]] void* operator new(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    trace();
    // malloc(0) may return null, which would be taken for a failure here, so an empty request asks
    // for one byte.
    if (void* memory = std::malloc(size == 0 ? 1 : size)) {
        return memory;
    }
    throw std::bad_alloc();
}
[[gnu::noinline]] void operator delete(void* memory) noexcept {
    std::free(memory);
}
[[gnu::noinline]] void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}
