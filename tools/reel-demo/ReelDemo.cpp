/*
 * Builds a stage with reels and win holders, and drives one spin at a time through a
 * SpinController on a manually advanced clock. A spin starts the motion at once and schedules its
 * result; when that falls due, the stops go into the shared result and the controller is told to
 * stop. The controller's callback then plays the win on the cells stored at the start. Nothing
 * scheduled here comes due until advanceTo() moves the clock.
 */
#include "reel-demo/ReelDemo.h"

#include <stdexcept>

#include "platform/display/Shape.h"
#include "platform/display/StageSnapshot.h"
#include "platform/input/Keyboard.h"
#include "platform/input/KeyboardEvent.h"
#include "platform/input/MouseEvent.h"
#include "reel-demo/DemoCells.h"
#include "reels/slot/animation/DisplayObjectAnimationFactory.h"
#include "reels/slot/animation/KinoletAnimationPlayer.h"
#include "reels/slot/animation/ReelWindowAnimation.h"
#include "reels/slot/animation/StaticDisplayObjectFactory.h"
#include "reels/slot/spin/RunUpSpinFunctionFactory.h"
#include "reels/slot/spin/SymbolSetFactory.h"

namespace reeldemo {

namespace {

// One name for each of the DemoStrips::SYMBOLS values; keep the two in step when adding a symbol.
const std::vector<std::string> SYMBOL_CLASSES = {"SymbolCherry", "SymbolBell",  "SymbolStar",
                                                 "SymbolBar",    "SymbolSeven", "SymbolJoker"};
// The win frame blinks at 4 frames a second, six times over.
constexpr std::int32_t WIN_FRAME_RATE = 4;
constexpr std::int32_t WIN_LOOPS = 6;

} // namespace

ReelDemo::ReelDemo(const std::string& artFolder, std::int32_t numReels, unsigned seed) : _random(seed) {
    std::string error;
    _art = platform::display::ClipLibrary::load(artFolder, error);
    if (!_art) {
        throw std::runtime_error("cannot read the reel art in " + artFolder + ": " + error);
    }
    _strips = std::make_shared<DemoStrips>(numReels);
    _result = std::make_shared<slot::model::ReelGameResult>(_strips);
    // Gives every reel a stop before the controller first reads the result.
    _result->pos().assign(static_cast<std::size_t>(numReels), 0);

    // The last reel adds its cell width, not a full pitch: five reels give 80 + 4 * 176 + 156 =
    // 940 wide, and three rows give 80 + 450 = 530 high.
    const int width = static_cast<int>(2 * MARGIN + (numReels - 1) * REEL_PITCH + CELL_WIDTH);
    const int height = static_cast<int>(2 * MARGIN + DemoStrips::ROWS * CELL_HEIGHT);
    _stage = std::make_shared<platform::display::Stage>(width, height);
    auto background = std::make_shared<platform::display::Shape>();
    background->graphics().beginFill(0x2a1b47);
    background->graphics().drawRect(0, 0, width, height);
    background->graphics().endFill();
    _stage->addChild(background);

    std::vector<slot::spin::SymbolSetFactory::SymbolClass> classes;
    for (const auto& name : SYMBOL_CLASSES) {
        // Holds its own share of the art, so the library lives as long as any of these creators.
        classes.push_back([art = _art, name] { return art->create(name); });
    }
    const auto symbols = slot::spin::SymbolSetFactory::create(classes);
    std::vector<std::shared_ptr<slot::spin::IReelGraphic>> graphics;
    std::vector<platform::display::DisplayObjectContainerPtr> winHolders;
    for (std::int32_t reel = 0; reel < numReels; ++reel) {
        auto graphic = std::make_shared<slot::spin::BasicReelGraphic>();
        graphic->init(symbols, DemoStrips::ROWS);
        graphic->displayObject()->setX(MARGIN + reel * REEL_PITCH);
        graphic->displayObject()->setY(MARGIN);
        _stage->addChild(graphic->displayObject());
        _reels.push_back(graphic);
        graphics.push_back(graphic);
    }
    // A second loop, so that every holder is added after all the reels and a win frame is drawn
    // above them, even above a neighbouring reel.
    for (std::int32_t reel = 0; reel < numReels; ++reel) {
        auto holder = std::make_shared<platform::display::Sprite>();
        holder->setX(MARGIN + reel * REEL_PITCH);
        holder->setY(MARGIN);
        _stage->addChild(holder);
        winHolders.push_back(holder);
    }
    _winAdapter = std::make_shared<slot::animation::LineWinDisplayAdapter>(winHolders, CELL_HEIGHT);

    std::vector<double> distances;
    for (std::int32_t reel = 0; reel < numReels; ++reel) {
        // Each reel gets a distance four longer than the one before: -11, -15, -19 for three
        // reels.
        distances.push_back(-11.0 - 4.0 * reel);
    }
    _controller = std::make_unique<slot::spin::SpinController>(
        std::make_shared<slot::spin::ReelController>(*_result), graphics,
        slot::spin::RunUpSpinFunctionFactory::createSet(distances, 0.3, 1, 0.4, 4), [this] { showWin(); });
    // Shows the initial stops, so the stage has reels on it before the first spin.
    _controller->updateGraphic();

    _input.add(*_stage, platform::input::KeyboardEvent::KEY_DOWN,
               [this](const platform::events::EventPtr& event) {
                   const auto key = std::dynamic_pointer_cast<platform::input::KeyboardEvent>(event);
                   if (key && key->keyCode() != platform::input::Keyboard::BACK) {
                       spinOnInput();
                   }
               });
    _input.add(*_stage, platform::input::MouseEvent::CLICK,
               [this](const platform::events::EventPtr&) { spinOnInput(); });
}

// Input goes first, so that no key or click can start a spin during teardown. The win and the
// stage's tweens are then ended while the adapter, the stage and the clock still exist.
ReelDemo::~ReelDemo() {
    _input.clear();
    slot::animation::ReelWindowAnimation::finishAll(_winAdapter);
    _tweens.removeAllTweens(*_stage);
    _controller.reset();
}

void ReelDemo::spinOnInput() {
    // Input during a spin is dropped, not queued.
    if (spinning()) {
        return;
    }
    std::vector<std::int32_t> stops;
    for (const slot::model::ReelStrip& strip : _strips->reelSymbols()) {
        // The distribution includes both ends, so the upper bound is the last index: 0 to 15 for a
        // strip of sixteen.
        const auto last = static_cast<std::int32_t>(strip.size()) - 1;
        stops.push_back(std::uniform_int_distribution<std::int32_t>(0, last)(_random));
    }
    spin(std::move(stops), inputResultAfterMs, inputWinCells);
}

void ReelDemo::spin(std::vector<std::int32_t> stops, double resultAfterMs,
                    std::vector<slot::model::SymbolPos> winCells) {
    // Checked before anything changes, so a wrong count leaves the running win and the last result
    // as they were.
    if (stops.size() != _reels.size()) {
        throw std::invalid_argument("give one stop position per reel");
    }
    // Kept until showWin() reads them, once the reels have come to rest.
    _winCells = std::move(winCells);
    // The old win is ended and its holders emptied before the reels move, or its frames would stay
    // above the new spin.
    slot::animation::ReelWindowAnimation::finishAll(_winAdapter);
    _winAdapter->removeAllChildren();
    _controller->startSpinning();
    // The stops travel inside the callback, so stops() still reports the previous ones until the
    // result arrives.
    _scheduler.callLater(resultAfterMs, [this, stops = std::move(stops)] {
        // The result must be filled in before the controller takes its positions from it, and both
        // come before the order to stop.
        _result->pos() = stops;
        _controller->setReelPosition(*_result);
        _controller->stopSpinning();
    });
}

// Takes an absolute time and advances by the difference: from 600, a call with 2600 moves the
// clock by 2000. A time already reached does nothing, so the clock never runs backwards.
void ReelDemo::advanceTo(double ms) {
    if (ms > _scheduler.now()) {
        _scheduler.advance(ms - _scheduler.now());
    }
}

bool ReelDemo::writePng(const std::string& path) const {
    return platform::display::StageSnapshot::writePng(*_stage, path);
}

// Called by the controller, not by spin(); it builds a new iterator and factory for each win, so
// every win starts from its first cell.
void ReelDemo::showWin() {
    DemoCells cells(_winCells);
    slot::animation::DisplayObjectAnimationFactory factory(
        std::make_shared<slot::animation::StaticDisplayObjectFactory>(
            [art = _art] { return art->create("WinFrame"); }),
        std::make_shared<slot::animation::KinoletAnimationPlayer>(WIN_FRAME_RATE, WIN_LOOPS));
    slot::animation::ReelWindowAnimation::play(_winAdapter, cells, factory, nullptr);
}

} // namespace reeldemo
