// One frame of a five-reel spin: the motion alone (every reel finds its current phase and
// samples it), and the whole picture (every reel draws its strip with the speed blur and the
// stage is rendered). Both report the allocations per frame, which must stay at zero for the
// motion.

#include <cmath>
#include <cstddef>
#include <vector>

#include <benchmark/benchmark.h>

#include "AllocationCounter.h"

#include "platform/display/Renderer.h"
#include "platform/display/Stage.h"
#include "reels/slot/simulation/ParticleState1d.h"
#include "reels/slot/spin/BasicReelGraphic.h"
#include "reels/slot/spin/SpinFunctionFactory.h"
#include "reels/slot/spin/SymbolSet.h"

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
    const std::size_t allocationsBefore = bench::allocationCount();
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
    const std::size_t allocated = bench::allocationCount() - allocationsBefore;
    benchState.counters["allocations_per_frame"] =
        benchmark::Counter(static_cast<double>(allocated), benchmark::Counter::kAvgIterations);
    benchState.counters["reels"] = static_cast<double>(functions.size());
}

BENCHMARK(BM_FiveReelFrame);

// Floor f of a reel shows picture (f + shift) mod the set's size.
class ShiftingMapper final : public slot::spin::IReelSymbolMapper {
public:
    std::int32_t getSymbol(std::int32_t floor) const override { return ((floor + shift) % 6 + 6) % 6; }
    std::int32_t shift = 0;
};

std::shared_ptr<slot::spin::SymbolSet> benchSymbols() {
    std::vector<std::shared_ptr<platform::display::BitmapData>> pictures;
    for (std::uint32_t i = 0; i < 6; ++i) {
        auto picture =
            std::make_shared<platform::display::BitmapData>(128, 128, false, 0xFF202020 + i * 0x00203010);
        picture->fillRect({24, 24, 80, 80}, 0xFFE0C040 - i * 0x00101000);
        pictures.push_back(std::move(picture));
    }
    return std::make_shared<slot::spin::SymbolSet>(std::move(pictures), 128, 128);
}

void BM_FiveSpinningReelsRendered(benchmark::State& benchState) {
    auto stage = std::make_shared<platform::display::Stage>(660, 400);
    const auto symbols = benchSymbols();
    std::vector<std::shared_ptr<slot::spin::BasicReelGraphic>> reels;
    for (int reel = 0; reel < 5; ++reel) {
        auto graphic = std::make_shared<slot::spin::BasicReelGraphic>();
        graphic->init(symbols, 3);
        graphic->displayObject()->setX(10 + reel * 130);
        graphic->displayObject()->setY(8);
        stage->addChild(graphic->displayObject());
        reels.push_back(std::move(graphic));
    }
    platform::display::BitmapData target(stage->stageWidth(), stage->stageHeight(), true, 0);
    platform::display::Renderer renderer;
    ShiftingMapper mapper;
    // 16.5 floors per second at 60 frames: about 35 pixels per frame, a blur of 32.
    constexpr double move = -16.5 / 60;
    double position = 0;
    std::size_t allocated = 0;
    for (auto _ : benchState) {
        position += move;
        const double offset = std::fmod(position, 1.0);
        mapper.shift = static_cast<std::int32_t>(position - offset);
        const std::size_t before = bench::allocationCount();
        for (const auto& reel : reels) {
            reel->update(mapper, offset, move, 0);
        }
        renderer.renderStage(*stage, target);
        allocated += bench::allocationCount() - before;
    }
    benchState.counters["allocations_per_frame"] =
        benchmark::Counter(static_cast<double>(allocated), benchmark::Counter::kAvgIterations);
}

BENCHMARK(BM_FiveSpinningReelsRendered)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

} // namespace
