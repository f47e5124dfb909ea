// Frames of the Quintel game as a player sees them while the reels hold their speed: the game
// clip with its three spinning reels under the game view's own spin, and the horizontal panel
// over it with its meters filled, through our renderer at the design stage size. Prints the
// median frame with its goal and the heap allocations per frame (a steady spin should make none).

#include "AllocationCounter.h"

#include "games/quintel/Game.h"
#include "games/quintel/GameArt.h"
#include "games/quintel/GameMediator.h"
#include "games/quintel/QuintelStrips.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Renderer.h"
#include "platform/display/Stage.h"
#include "platform/loop/CurrentScheduler.h"
#include "platform/loop/ManualScheduler.h"
#include "platform/tween/CurrentTweenEngine.h"
#include "reels/slot/model/ReelGameResult.h"
#include "slotcommon/games/slot/common/actions/SlotCommonActionsCreator.h"
#include "slotcommon/games/slot/common/actions/model/SlotCommonSpinReelModel.h"
#include "slotgame/common/actions/BrivaneActionCreator.h"
#include "slotgame/common/models/RoundModels.h"
#include "slotgame/common/view/GameArt.h"
#include "slotgame/components/panel/BetPerGamePanelGui.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

namespace {

constexpr int STAGE_WIDTH = 640;
constexpr int STAGE_HEIGHT = 1136;
constexpr double FRAME_MS = 1000.0 / 60;
constexpr double GOAL_MS = 4;

// The game clip and the panel on a stage, the reels spinning past their acceleration.
struct QuintelFrame {
    platform::loop::ManualScheduler scheduler;
    platform::loop::CurrentScheduler currentScheduler{scheduler};
    platform::tween::TweenEngine engine{scheduler};
    platform::tween::CurrentTweenEngine currentEngine{engine};
    std::shared_ptr<platform::display::Stage> stage =
        std::make_shared<platform::display::Stage>(STAGE_WIDTH, STAGE_HEIGHT);
    std::shared_ptr<quintel::Game> game;
    std::shared_ptr<components::panel::BetPerGamePanelGui> panel =
        std::make_shared<components::panel::BetPerGamePanelGui>();
    quintel::GameMediator mediator;
    platform::display::BitmapData target{STAGE_WIDTH, STAGE_HEIGHT, false, 0};
    platform::display::Renderer renderer;

    QuintelFrame() {
        common::view::GameArt::setFolder(std::string(VELBROOK_ASSETS) + "/art");
        quintel::GameArt::setFolder(std::string(VELBROOK_ASSETS) + "/art/quintel");
        quintel::GameArt::setSoundFolder(std::string(VELBROOK_ASSETS) + "/sounds/quintel");
        game = quintel::Game::create();
        stage->addChild(game);
        stage->addChild(panel);
        panel->startMVC(nullptr);
        showIdlePanel();
        mediator.setGuiInstance(game);
        const auto strips = std::make_shared<quintel::testing::QuintelStrips>(
            std::vector<std::vector<std::int32_t>>{{1, 1, 1}, {0, 0, 0}, {2, 2, 2}, {0, 1, 2}, {2, 1, 0}});
        auto init = std::make_shared<common::models::InitSlotGameModel>();
        init->slotStaticModel = strips;
        init->reelGameResult = std::make_shared<slot::model::ReelGameResult>(strips);
        mediator.handleAction(common::actions::BrivaneActionCreator::INIT_SLOT_GAME, init, nullptr);
        // No result comes, so every reel holds its speed for as long as the benchmark runs.
        mediator.handleAction(
            games::slot::common::actions::SlotCommonActionsCreator::START_SPINNING_ACTION,
            std::make_shared<games::slot::common::actions::model::SlotCommonSpinReelModel>(), nullptr);
        scheduler.advance(1000);
    }
    ~QuintelFrame() { mediator.destroy(); }

    // The panel as a spin shows it: the meters filled, the game-count menu closed.
    void showIdlePanel() {
        const std::pair<components::panel::ICommonPanelGui::Field, const char*> texts[] = {
            {panel->creditLabelGui(), "CREDIT"}, {panel->creditValueGui(), "99990"},
            {panel->betLabelGui(), "BET"},       {panel->betValueGui(), "10"},
            {panel->winLabelGui(), "WIN"},       {panel->winValueGui(), "0"}};
        for (const auto& [field, text] : texts) {
            if (field) {
                field->setText(text);
            }
        }
        if (const auto menu = panel->autoStartMenuGui()) {
            menu->setVisible(false);
        }
    }

    void step() {
        scheduler.advance(FRAME_MS);
        renderer.renderStage(*stage, target);
    }
};

void BM_QuintelSpinningFrame(benchmark::State& state) {
    QuintelFrame frame;
    for (int warm = 0; warm < 16; ++warm) {
        frame.step();
    }
    std::vector<double> milliseconds;
    milliseconds.reserve(1 << 16);
    const std::size_t before = bench::allocationCount();
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        frame.step();
        const auto end = std::chrono::steady_clock::now();
        if (milliseconds.size() < milliseconds.capacity()) {
            milliseconds.push_back(std::chrono::duration<double, std::milli>(end - start).count());
        }
        benchmark::DoNotOptimize(frame.target.pixels().data());
    }
    const double allocations = double(bench::allocationCount() - before);
    std::nth_element(milliseconds.begin(), milliseconds.begin() + milliseconds.size() / 2,
                     milliseconds.end());
    const double median = milliseconds.empty() ? 0 : milliseconds[milliseconds.size() / 2];
    state.counters["allocations/frame"] = benchmark::Counter(allocations, benchmark::Counter::kAvgIterations);
    state.counters["median_ms"] = median;
}
BENCHMARK(BM_QuintelSpinningFrame)->Unit(benchmark::kMillisecond)->MinTime(2);

// Prints the median frame against its goal after the run.
class MedianReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (const auto median = run.counters.find("median_ms"); median != run.counters.end()) {
                _median = median->second.value;
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }
    void printGoal() const {
        std::printf("median Quintel frame = %.2f ms (goal under %.0f ms)%s\n", _median, GOAL_MS,
                    _median < GOAL_MS ? "" : "  MISSED");
    }

private:
    double _median = 0;
};

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printGoal();
    benchmark::Shutdown();
    return 0;
}
