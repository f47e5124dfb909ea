#pragma once

#include <memory>
#include <random>
#include <string>
#include <vector>

#include "platform/display/ClipLibrary.h"
#include "platform/display/Stage.h"
#include "platform/events/EventDispatcher.h"
#include "platform/loop/CurrentScheduler.h"
#include "platform/loop/ManualScheduler.h"
#include "platform/tween/CurrentTweenEngine.h"
#include "platform/tween/TweenEngine.h"
#include "reel-demo/DemoStrips.h"
#include "reels/slot/animation/LineWinDisplayAdapter.h"
#include "reels/slot/model/ReelGameResult.h"
#include "reels/slot/spin/BasicReelGraphic.h"
#include "reels/slot/spin/SpinController.h"

namespace reeldemo {

// A reel window on a stage of its own, on manual time: spins to given stops with the full
// motion, then shows a win-cell animation, and writes what the stage shows as PNG files. A key
// (other than the back key) or a click on the stage, while the reels rest, spins to stops drawn
// from the seed, with the result after inputResultAfterMs and the win on inputWinCells.
class ReelDemo {
public:
    // Throws std::runtime_error when the art cannot be read.
    ReelDemo(const std::string& artFolder, std::int32_t numReels, unsigned seed = 1);
    ~ReelDemo();

    // The result arrives resultAfterMs after the start; the win shows once all reels rest. A win
    // still showing ends first.
    void spin(std::vector<std::int32_t> stops, double resultAfterMs,
              std::vector<slot::model::SymbolPos> winCells);
    void advanceTo(double ms);
    bool writePng(const std::string& path) const;
    double now() const { return _scheduler.now(); }
    bool spinning() const { return _controller->isSpinning(); }
    const platform::display::StagePtr& stage() const { return _stage; }
    // The stops of the last spin.
    const std::vector<std::int32_t>& stops() const { return _result->pos(); }

    double inputResultAfterMs = 500;
    std::vector<slot::model::SymbolPos> inputWinCells = {{0, 1}, {1, 1}, {2, 1}};

    static constexpr double CELL_WIDTH = 156;
    static constexpr double CELL_HEIGHT = 150;
    static constexpr double REEL_PITCH = 176;
    static constexpr double MARGIN = 40;

private:
    void showWin();
    void spinOnInput();

    platform::loop::ManualScheduler _scheduler;
    platform::loop::CurrentScheduler _installedScheduler{_scheduler};
    platform::tween::TweenEngine _tweens{_scheduler};
    platform::tween::CurrentTweenEngine _installedTweens{_tweens};
    std::shared_ptr<platform::display::ClipLibrary> _art;
    std::shared_ptr<DemoStrips> _strips;
    std::shared_ptr<slot::model::ReelGameResult> _result;
    platform::display::StagePtr _stage;
    std::vector<std::shared_ptr<slot::spin::BasicReelGraphic>> _reels;
    std::shared_ptr<slot::animation::LineWinDisplayAdapter> _winAdapter;
    std::unique_ptr<slot::spin::SpinController> _controller;
    std::vector<slot::model::SymbolPos> _winCells;
    std::mt19937 _random;
    platform::events::Subscriptions _input;
};

} // namespace reeldemo
