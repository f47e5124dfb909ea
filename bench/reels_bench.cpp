// One drawn frame of a five-reel spin: every reel finds its current phase and samples it.
// Reports the time per frame and the allocations per frame, which must stay at zero.

#include <atomic>
#include <cstddef>
#include <cstdlib>
#include <new>
#include <vector>

#include <benchmark/benchmark.h>

#include "slot/simulation/ParticleState1d.h"
#include "slot/spin/SpinFunctionFactory.h"

namespace {

std::atomic<std::size_t> allocations{0};

} // namespace

// Kept out of line, so that the compiler does not pair an inlined allocation with the free()
// below and warn about a mismatch.
[[gnu::noinline]] void* operator new(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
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

namespace {

using slot::spin::SpinParameters;

std::vector<slot::spin::SpinFunctionPtr> fiveReels() {
    SpinParameters::List reels;
    for (int reel = 0; reel < 5; ++reel) {
        SpinParameters::Ptr move =
            SpinParameters::make({{"distance", -8.0 - 4 * reel}, {"acceleratingDuration", 0.3}});
        if (reel == 4) {
            move->set("holdingDuration", 0.8);
        }
        reels.push_back(
            SpinParameters::make({{"launch", SpinParameters::make({{"duration", 0.1}, {"height", 0.015}})},
                                  {"move", move},
                                  {"swing", SpinParameters::make({{"duration", 0.3}, {"frequency", 2.0}})}}));
    }
    const SpinParameters::Ptr set = SpinParameters::make({{"reels", reels}});
    return slot::spin::SpinFunctionFactory::createSet(*set);
}

// The local time of the spin's time in the phase it falls into, as the spin animation walks
// the phases; the last phase holds on to the end.
double sampleReel(const slot::spin::ISpinFunction& function, double time,
                  slot::simulation::ParticleState1d& state) {
    const slot::spin::SpinPhaseList& phases = function.phases();
    std::size_t index = 0;
    while (index + 1 < phases.size() && time > phases[index]->duration()) {
        time -= phases[index]->duration();
        ++index;
    }
    phases[index]->calculateState(time, state);
    return state.position();
}

void BM_FiveReelFrame(benchmark::State& benchState) {
    const std::vector<slot::spin::SpinFunctionPtr> functions = fiveReels();
    std::vector<slot::simulation::ParticleState1d> states(functions.size());
    constexpr double frame = 1.0 / 60;
    constexpr double spinLength = 2.4;
    double time = 0;
    const std::size_t allocationsBefore = allocations.load();
    for (auto _ : benchState) {
        double sum = 0;
        for (std::size_t reel = 0; reel < functions.size(); ++reel) {
            sum += sampleReel(*functions[reel], time, states[reel]);
        }
        benchmark::DoNotOptimize(sum);
        time += frame;
        if (time > spinLength) {
            time = 0;
        }
    }
    const std::size_t allocated = allocations.load() - allocationsBefore;
    benchState.counters["allocations_per_frame"] =
        benchmark::Counter(static_cast<double>(allocated), benchmark::Counter::kAvgIterations);
    benchState.counters["reels"] = static_cast<double>(functions.size());
}

BENCHMARK(BM_FiveReelFrame);

} // namespace
