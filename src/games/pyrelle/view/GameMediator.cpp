/*
 * Plays the game's rounds on its graphic: handleAction receives the actions and starts spins, line
 * wins, the win plan and the bonus, which run on as chains of delayed steps and clip callbacks. A
 * line win goes from presentLine through the joker morphs to animateLine and endLine. A bonus goes
 * from bonusWin through shaking, wheels and fuses to endFuses, and its total from bonusWinStop
 * through explosion and count to endBonusWin. These chains end in presentationDone. They share
 * _lineWin, _bonusModel, _bonusWin, _fuse and _placed, and cancelSteps voids the timed steps still
 * pending.
 */
#include "games/pyrelle/view/GameMediator.h"

#include "games/pyrelle/action/ActionCreator.h"
#include "games/pyrelle/model/Constants.h"
#include "games/pyrelle/model/SlotCommonStaticModelBonus.h"
#include "games/pyrelle/model/WheelBonusStop.h"
#include "games/pyrelle/model/WinTable.h"
#include "games/pyrelle/symbol/GameSound.h"
#include "games/pyrelle/symbol/ReelSymbol.h"
#include "games/pyrelle/view/FuseRule.h"
#include "games/pyrelle/view/ReelSymbolGraphicSet.h"
#include "mvc/online/mvc/client/interfaces/views/IViewsFactory.h"
#include "platform/tween/CurrentTweenEngine.h"
#include "reels/slot/animation/BasicDisplayAdapter.h"
#include "reels/slot/spin/ISpinPhase.h"
#include "reels/slot/spin/RunUpSpinFunctionFactory.h"
#include "reels/slot/spin/SpinFunctionFactory.h"
#include "reels/slot/spin/SpinPhaseDescription.h"
#include "reels/ui/KinoletPlayer.h"
#include "reels/utils/MathExt.h"
#include "slotcommon/games/slot/common/actions/SlotCommonActionsCreator.h"
#include "slotgame/common/actions/BrivaneActionCreator.h"
#include "slotgame/common/logic/BrivaneDenominationLogic.h"
#include "slotgame/common/models/RoundModels.h"
#include "slotgame/components/youwon/YouWon.h"

namespace pyrelle::view {

namespace {

using A = common::actions::BrivaneActionCreator;
using P = action::ActionCreator;
using model::BonusModel;
using model::Constants;
using platform::display::MovieClip;
using platform::display::MovieClipPtr;
using slot::spin::SpinParameters;

// Also the offset in _markers from the left markers to the right ones: the bottom right marker is
// 3 + 2 = 5.
constexpr std::int32_t ROWS = 3;
// The reference symbol stands on the middle row of the left reel.
constexpr std::int32_t REFERENCE_FLOOR = 1;

// Rule out negative values before the call, since the cast turns -1 into a huge index.
std::size_t at(std::int32_t value) {
    return static_cast<std::size_t>(value);
}

// A graphic that is no movie clip is replaced by a new empty clip, so callers use the result
// without a null test.
MovieClipPtr clipOf(const slot::animation::GraphicClass& graphic) {
    auto clip = std::dynamic_pointer_cast<MovieClip>(graphic());
    return clip ? clip : std::make_shared<MovieClip>();
}

// The winning cells of the line from its start reel in its direction.
std::vector<slot::model::SymbolPos> cellsOf(const common::models::LineWin& lineWin) {
    std::vector<slot::model::SymbolPos> cells;
    const auto iterator = lineWin.createIterator();
    iterator->reset();
    while (iterator->hasNext()) {
        const auto& cell = iterator->next();
        // The floor serves later as a row number, so cells with a negative one are dropped.
        if (cell.floor >= 0) {
            cells.push_back(cell);
        }
    }
    return cells;
}

// The channel is let go, so a sound begun here runs to its end. Sounds that must be cut off keep
// their channel in a member and end through stopChannel.
void play(const char* sound) {
    symbol::GameSound::get(sound)->play();
}

// The spark and the two piece holders of each row of the fuse clip, top first.
struct FuseRow {
    const char* spark;
    const char* full;
    const char* half;
};
// The order has to match the ways of BonusModel, because burnFuses uses one row index for both.
constexpr std::array<FuseRow, 3> FUSE_ROWS = {FuseRow{"sparkUP", "up", "upHalf"},
                                              FuseRow{"sparkEqual", "equal", "equalHalf"},
                                              FuseRow{"sparkDown", "down", "downHalf"}};
// burnFuses plays each of these children that the fuse clip has, whatever the ways of the bonus
// are.
constexpr std::array<const char*, 6> LAYING = {"up_new",     "equal_new",     "down_new",
                                               "upHalf_new", "equalHalf_new", "downHalf_new"};

// Null when the child is missing or is no movie clip, so callers test the result.
MovieClipPtr childClip(const platform::display::DisplayObjectContainer& parent, const std::string& name) {
    return std::dynamic_pointer_cast<MovieClip>(parent.getChildByName(name));
}

// Takes out the holder's piece and leaves an empty clip in its place.
void empty(const platform::display::DisplayObjectContainer& parent, const std::string& name) {
    const auto holder =
        std::dynamic_pointer_cast<platform::display::DisplayObjectContainer>(parent.getChildByName(name));
    if (!holder) {
        return;
    }
    // An empty holder has no child 0 to remove.
    if (holder->numChildren() > 0) {
        holder->removeChildAt(0);
    }
    // Index 0 is where the piece was, so the holder's other children keep their indexes.
    holder->addChildAt(std::make_shared<MovieClip>(), 0);
}

} // namespace

SpinParameters::Ptr GameMediator::SWING_PARAMETERS() {
    return SpinParameters::make({{"duration", 0.36}, {"frequency", 3.0}});
}

// One entry per wheel, the left one first. The right wheel gets a longer launch (0.9 against 0.4),
// a longer distance (11 against 8) and a holding time that the left one lacks. onWheelPhase starts
// the fuses when the left wheel stops and ends the wheel sound when the right one does, so new
// values here shift both moments.
SpinParameters GameMediator::SPIN_PARAMETERS() {
    const auto left = SpinParameters::make(
        {{"launch", SpinParameters::make({{"duration", 0.4}, {"height", 0.02}, {"frequency", 2.0}})},
         {"move", SpinParameters::make({{"distance", -8.0}, {"acceleratingDuration", 0.15}})},
         {"swing", SWING_PARAMETERS()}});
    const auto right = SpinParameters::make(
        {{"launch", SpinParameters::make({{"duration", 0.9}, {"height", 0.03}, {"frequency", 3.0}})},
         {"move", SpinParameters::make(
                      {{"distance", -11.0}, {"acceleratingDuration", 0.15}, {"holdingDuration", 1.1}})},
         {"swing", SWING_PARAMETERS()}});
    return SpinParameters{{"reels", SpinParameters::List{left, right}}};
}

GameMediator::GameMediator() = default;

// Covers a mediator dropped without destroy. After destroy the channels are already empty and
// stopChannel does nothing.
GameMediator::~GameMediator() {
    cancelSteps();
    stopChannel(_winSoundChannel);
    stopChannel(_wheelSoundChannel);
    stopChannel(_lunteChannel);
}

// An object of another class leaves _gui null, and handleAction then hands every action to the
// base class.
void GameMediator::setGuiInstance(const platform::ObjectPtr& gui) {
    _gui = std::dynamic_pointer_cast<symbol::Game>(gui);
    if (_gui) {
        setUpElements();
    }
}

// Brings the graphic into its resting state: lines dark, plan, logo, bonus text and wheels hidden.
// The lists are cleared first, so that a second graphic does not add its clips to those of the
// first.
void GameMediator::setUpElements() {
    _entries.clear();
    for (std::size_t index = 0; index < symbol::Game::winplanEntries.size(); ++index) {
        _entries.push_back(_gui->winplanEntry(index));
    }
    _markers.clear();
    for (const char* name : symbol::Game::winlineButtons) {
        _markers.push_back(_gui->clip(name));
        _markers.back()->gotoAndStop(MARKER_DARK);
    }
    _gui->text(symbol::Game::bonusText)->setVisible(false);
    _gui->clip(symbol::Game::logo)->setVisible(false);
    _gui->clip(symbol::Game::logo)->gotoAndStop(1);
    _gui->clip(symbol::Game::winplan)->setVisible(false);
    _gui->winplanBonusAnimation()->gotoAndStop(1);
    for (const auto& entry : _entries) {
        entry->gotoAndStop(ENTRY_IDLE);
    }
    for (const char* wheel : symbol::Game::wheels) {
        _gui->holder(wheel)->setVisible(false);
    }
}

// An action handled here does not reach the base class, not even when its model has the wrong type
// and nothing happens.
void GameMediator::handleAction(const std::string& actionId, const platform::ObjectPtr& model,
                                const online::mvc::client::interfaces::actions::InjectedData* injectedData) {
    if (!_gui) {
        GameMediatorBase::handleAction(actionId, model, injectedData);
        return;
    }
    if (actionId == A::INIT_SLOT_GAME) {
        if (auto init = std::dynamic_pointer_cast<common::models::InitSlotGameModel>(model)) {
            initSlotGame(*init);
        }
    } else if (actionId == P::INIT_BONUS_REEL_POSITION) {
        if (auto init = std::dynamic_pointer_cast<common::models::InitSlotGameModel>(model)) {
            initBonusReels(*init);
        }
    } else if (actionId == A::WINLINE_ANIMATION_ACTION) {
        if (auto lineWin = std::dynamic_pointer_cast<model::LineWinBonus>(model)) {
            presentLine(std::move(lineWin));
        }
    } else if (actionId == A::SHOW_WINPLAN_ACTION || actionId == A::HIDE_WINPLAN_ACTION) {
        showWinplan(actionId == A::SHOW_WINPLAN_ACTION);
    } else if (actionId == games::slot::common::actions::SlotCommonActionsCreator::START_SPINNING_ACTION) {
        startSpinning();
    } else if (actionId == A::STOP_SPINNING) {
        if (auto stop = std::dynamic_pointer_cast<common::models::StopSpinningModel>(model)) {
            stopSpinning(*stop);
        }
    } else if (actionId == A::STOP_BACKGROUND_WIN_PRESENTATION_ACTION) {
        stopBackgroundWinPresentation();
    } else if (actionId == P::SET_WINTABLE) {
        if (auto table = std::dynamic_pointer_cast<model::WinTable>(model)) {
            setWinTable(*table);
        }
    } else if (actionId == P::BONUS_WIN) {
        if (auto stops = std::dynamic_pointer_cast<model::WheelBonusStop>(model)) {
            bonusWin(*stops);
        }
    } else if (actionId == P::BONUS_WIN_STOP) {
        // No test of the cast: bonusWinStop puts an empty win in place of null, so the chain to
        // presentationDone still runs.
        bonusWinStop(std::dynamic_pointer_cast<model::BonusWin>(model));
    } else {
        GameMediatorBase::handleAction(actionId, model, injectedData);
    }
}

void GameMediator::destroy() {
    cancelSteps();
    stopChannel(_winSoundChannel);
    stopChannel(_wheelSoundChannel);
    stopChannel(_lunteChannel);
    // cancelSteps stops only the placed clips and the fuse. The looping picture of the win plan
    // has to be stopped here, while _gui still leads to it.
    if (_gui && platform::tween::CurrentTweenEngine::installed()) {
        ui::KinoletPlayer::stopInfiniteLoop(_gui->winplanBonusAnimation());
    }
    _spinController.reset();
    _wheelController.reset();
    _gui.reset();
    GameMediatorBase::destroy();
}

// Reels

void GameMediator::initSlotGame(const common::models::InitSlotGameModel& model) {
    // Without both the model and a result the reels stay as they are.
    if (!model.slotStaticModel || !model.reelGameResult) {
        return;
    }
    _slotStaticModel = model.slotStaticModel;
    const auto symbols = std::make_shared<ReelSymbolGraphicSet>();
    _reelGraphics.clear();
    std::vector<std::shared_ptr<slot::spin::IReelGraphic>> graphics;
    std::vector<platform::display::DisplayObjectContainerPtr> winHolders;
    // Runs to the smaller of the art's three reels and the model's count, so no holder name is
    // read beyond the array.
    for (std::int32_t reel = 0; reel < symbol::Game::REELS && reel < _slotStaticModel->numReels(); ++reel) {
        auto graphic = std::make_shared<slot::spin::BasicReelGraphic>();
        graphic->init(symbols, _slotStaticModel->numVisibleSymbols());
        const auto holder = _gui->holder(symbol::Game::reelSpin[at(reel)]);
        // Takes out the picture of an earlier initialisation, which would otherwise stay beneath
        // the new one.
        holder->removeChildren();
        holder->addChild(graphic->displayObject());
        holder->setVisible(true);
        _reelGraphics.push_back(graphic);
        graphics.push_back(graphic);
        winHolders.push_back(_gui->holder(symbol::Game::reelSpinWin[at(reel)]));
    }
    _spinController = std::make_unique<slot::spin::SpinController>(
        std::make_shared<slot::spin::ReelController>(*model.reelGameResult), graphics,
        slot::spin::RunUpSpinFunctionFactory::createSet(SPIN_DISTANCES, ACCELERATING_TIME, HOLDING_TIME,
                                                        SWINGING_TIME, SWING_VALUE),
        [this] { raise(A::SPINNING_DONE_ACTION); },
        [this](std::int32_t reel, const slot::spin::ISpinPhase& phase) { onReelPhase(reel, phase); });
    _spinController->updateGraphic();
    // Holders and graphics keep the same reel order, since place names a cell by reel and floor
    // alone.
    _winAdapter = std::make_shared<slot::animation::AutoHideReelGraphicDisplayAdapter>(
        std::make_shared<slot::animation::BasicDisplayAdapter>(winHolders, symbols->height(), ROWS),
        graphics);
    // morphJokers and shakeBonusSymbols read the symbols from here, so the start result goes in
    // too, for a presentation that comes before the first spin.
    _stopSymbols.update(*model.reelGameResult);
    _winlineSet = slot::linebitmap::WinlineSet::create(_slotStaticModel->winLines(), ROWS, _winlineFactory);
    const auto lines = _gui->holder(symbol::Game::lineWinPlaceholder);
    lines->removeChildren();
    lines->addChild(_winlineSet);
    hideLines();
}

// Clears lines and wheels at once but starts the reels only after PREPARE_SPIN_TIME.
// START_SPINNING_DONE_ACTION is raised in that delayed step, with or without a spin controller; if
// cancelSteps comes first, it is not raised.
void GameMediator::startSpinning() {
    hideLines();
    for (const char* wheel : symbol::Game::wheels) {
        _gui->holder(wheel)->setVisible(false);
    }
    later(PREPARE_SPIN_TIME, [this] {
        play(symbol::GameSound::reelStarts[at(utils::MathExt::randomInt(3))]);
        if (_spinController) {
            _spinController->startSpinning();
        }
        raise(A::START_SPINNING_DONE_ACTION);
    });
}

void GameMediator::stopSpinning(const common::models::StopSpinningModel& model) {
    if (!_spinController || !model.reelGameResult) {
        return;
    }
    // Must be up to date before the reels are told to stop, because onReelPhase looks in it for
    // jokers as each reel stops.
    _stopSymbols.update(*model.reelGameResult);
    _spinController->setReelPosition(*model.reelGameResult);
    _spinController->stopSpinning();
}

// Called with the phases of each reel, of which only the stopping one makes a sound. A reel that
// stops with a joker plays joker2 and the ordinary stop sound together.
void GameMediator::onReelPhase(std::int32_t reel, const slot::spin::ISpinPhase& phase) {
    if (phase.description() != slot::spin::SpinPhaseDescription::STOPPING) {
        return;
    }
    if (_stopSymbols.findOnReel(reel, Constants::JOKER)) {
        play(symbol::GameSound::joker2);
    }
    play(symbol::GameSound::reelstop);
}

// Win plan

void GameMediator::setWinTable(const model::WinTable& table) {
    // Line -1 is no line: the markers go dark and showLine returns before it lights any.
    showLine(-1);
    using common::logic::BrivaneDenominationLogic;
    for (std::size_t index = 0; index < _entries.size(); ++index) {
        const auto& entry = _entries[index];
        const auto normal = std::dynamic_pointer_cast<platform::display::TextField>(
            entry->getChildByName(symbol::Game::value_normal));
        const auto bonus = std::dynamic_pointer_cast<platform::display::TextField>(
            entry->getChildByName(symbol::Game::value_bonus));
        // An entry without this text field, or beyond the table's end, keeps the text it has.
        if (normal && index < table.regularWins.size()) {
            normal->setText(BrivaneDenominationLogic::calculateDisplayValue(table.regularWins[index]));
        }
        if (bonus && index < table.bonusWins.size()) {
            bonus->setText(BrivaneDenominationLogic::calculateDisplayValue(table.bonusWins[index]));
        }
    }
}

void GameMediator::showWinplan(bool on) {
    _gui->clip(symbol::Game::winplan)->setVisible(on);
    const auto animation = _gui->winplanBonusAnimation();
    // Ended before a new loop starts, so that showing the plan twice in a row does not set two
    // loops on one clip. When the plan is hidden, the picture rests on frame 1.
    ui::KinoletPlayer::stopInfiniteLoop(animation);
    animation->gotoAndStop(1);
    if (on) {
        ui::KinoletPlayer::loopInfiniteAtFrameRate(animation, WINPLAN_FRAME_RATE);
    }
}

// Line wins

void GameMediator::presentLine(std::shared_ptr<model::LineWinBonus> lineWin) {
    _lineWin = std::move(lineWin);
    // The win is kept in _lineWin because the later steps take no argument; it stays there until
    // endLine or clearPresentation. A background win skips the joker morphs.
    later(PRE_WIN_TIME, [this] {
        if (isBackgroundWin()) {
            animateLine();
        } else {
            morphJokers();
        }
    });
}

void GameMediator::morphJokers() {
    const std::int32_t symbol = _lineWin->winSymbol;
    // Counts the morphs still playing. With two jokers it goes from 2 to 1 to 0, and only the last
    // to finish removes the clips and goes on to animateLine.
    _morphsRunning = 0;
    for (const auto& cell : cellsOf(*_lineWin)) {
        // The win says which cells belong to the line, the stop symbols say which of them show a
        // joker; only those change into the winning symbol.
        if (_stopSymbols.getSymbol(cell.reel, cell.floor) != Constants::JOKER) {
            continue;
        }
        const auto morph = clipOf(symbol::ReelSymbol::morph(symbol));
        place(morph, cell.reel, cell.floor);
        ++_morphsRunning;
        ui::KinoletPlayer::playAtFrameRate(morph, symbol::ReelSymbol::MORPH_FRAME_RATE,
                                           [done = guarded([this] {
                                                if (--_morphsRunning == 0) {
                                                    removePlaced();
                                                    animateLine();
                                                }
                                            })](const utils::Arguments&) { done(); });
    }
    // Without a joker no callback will come, so the line has to be started from here.
    if (_morphsRunning > 0) {
        play(symbol::GameSound::joker_blend);
    } else {
        animateLine();
    }
}

// Shows the line, its plan entry and a win clip on each winning cell, then sets the time for
// endLine. A foreground win is animated with sound; a background win is a silent still picture.
void GameMediator::animateLine() {
    setWinToPanel();
    const std::int32_t symbol = _lineWin->winSymbol;
    // Any other id plays no sound, gets empty clips and borrows the times of index 0, so the
    // presentation still comes to its end.
    const bool known = symbol >= 1 && symbol <= Constants::NUM_WIN_SYMBOLS;
    showLine(_lineWin->winLine);
    lightEntries(symbol, _lineWin->hasBonusWin ? ENTRY_LIT_BONUS : ENTRY_LIT);
    const bool background = isBackgroundWin();
    if (!background) {
        // endLine lets the win sound run on, so the sound of the line before may still be heard
        // here.
        stopChannel(_winSoundChannel);
        if (known) {
            _winSoundChannel = symbol::GameSound::get(symbol::GameSound::wins[at(symbol - 1)])->play();
        }
    }
    // The clips start one after another in the order of the line: the first after
    // WIN_SYMBOL_DELAY_START, each further one WIN_SYMBOL_DELAY_INCREMENT later.
    double delay = WIN_SYMBOL_DELAY_START;
    for (const auto& cell : cellsOf(*_lineWin)) {
        const auto clip = clipOf(symbol::ReelSymbol::win(symbol));
        place(clip, cell.reel, cell.floor);
        if (background) {
            // The last frame shows the finished picture without playing the clip.
            clip->gotoAndStop(clip->totalFrames());
            continue;
        }
        clip->gotoAndStop(1);
        const auto start = [clip] {
            ui::KinoletPlayer::playAtFrameRate(clip, symbol::ReelSymbol::WIN_FRAME_RATE);
        };
        // Without a delay the clip starts in this call and not through the timer.
        if (delay <= 0) {
            start();
        } else {
            later(delay, start);
        }
        delay += WIN_SYMBOL_DELAY_INCREMENT;
    }
    double length = SLOW_WIN_TIME;
    if (!background) {
        // With three wins, index 2 is the last and stands for its full time. Earlier ones get the
        // short time less PRE_WIN_TIME, because presentLine waits that long again before the next
        // line appears.
        const bool last = _lineWin->currentWinIndex == _lineWin->numberOfWins - 1;
        const std::size_t index = known ? at(symbol - 1) : 0;
        length = last ? lineWinTimes[index] : lineWinShortTimes[index] - PRE_WIN_TIME;
    }
    // This timer ends the line, not the clips; removePlaced stops those that are still playing.
    later(length, [this] { endLine(); });
}

// The plan entry is darkened while _lineWin still tells its symbol. presentationDone comes last,
// so that whatever follows from it meets cleared state.
void GameMediator::endLine() {
    removePlaced();
    lightEntries(_lineWin ? _lineWin->winSymbol : 0, ENTRY_IDLE);
    hideLines();
    _lineWin.reset();
    presentationDone();
}

void GameMediator::stopBackgroundWinPresentation() {
    // Has to come first: a step still pending would otherwise run on the state that
    // clearPresentation has just emptied. presentationDone is not called on this way out.
    cancelSteps();
    clearPresentation();
}

// Takes back what a line win or a bonus may have left at any of its steps, so each part must cope
// with not having been started. The line win sound is left to run out.
void GameMediator::clearPresentation() {
    for (const auto& entry : _entries) {
        entry->gotoAndStop(ENTRY_IDLE);
    }
    hideLines();
    removePlaced();
    _lineWin.reset();
    stopChannel(_wheelSoundChannel);
    stopChannel(_lunteChannel);
    // burnFuses adds a new fuse clip for each bonus, so one broken off midway must leave the
    // holder here.
    if (_fuse) {
        _gui->holder(symbol::Game::fuse)->removeChild(_fuse);
        _fuse.reset();
    }
    _gui->clip(symbol::Game::logo)->setVisible(false);
    _gui->text(symbol::Game::bonusText)->setVisible(false);
    _bonusModel.reset();
    _bonusWin.reset();
}

// Darkens the markers of the line before, then shows the given line. A negative line or one the
// model lacks lights no marker.
void GameMediator::showLine(std::int32_t line) {
    for (const auto& marker : _markers) {
        marker->gotoAndStop(MARKER_DARK);
    }
    if (!_winlineSet) {
        return;
    }
    _winlineSet->setVisible(true);
    _winlineSet->setVisibleLine(line);
    if (line < 0 || !_slotStaticModel || at(line) >= _slotStaticModel->winLines().size()) {
        return;
    }
    const auto& floors = _slotStaticModel->winLines()[at(line)];
    // Only the outer reels have markers, so the middle floor is not tested. The bounds keep the
    // indexes within the six markers: floors 0, 1, 2 light marker 0 on the left and marker 3 + 2 =
    // 5 on the right.
    if (floors.size() >= ROWS && floors.front() >= 0 && floors.front() < ROWS && floors[2] >= 0 &&
        floors[2] < ROWS) {
        _markers[at(floors.front())]->gotoAndStop(MARKER_LIT);
        _markers[at(ROWS + floors[2])]->gotoAndStop(MARKER_LIT);
    }
}

// The line set stays in its holder and is only hidden; showLine makes it visible again.
void GameMediator::hideLines() {
    if (_winlineSet) {
        _winlineSet->setVisible(false);
    }
    for (const auto& marker : _markers) {
        marker->gotoAndStop(MARKER_DARK);
    }
}

void GameMediator::lightEntries(std::int32_t id, int frame) {
    // Ids count from 1, so id 9 lights the entry at index 8. Id 0, which endLine passes when there
    // is no win, changes nothing.
    if (id >= 1 && at(id) <= _entries.size()) {
        _entries[at(id - 1)]->gotoAndStop(frame);
    }
}

// Bonus wheels and fuses

void GameMediator::initBonusReels(const common::models::InitSlotGameModel& model) {
    // A static model of another class gives null here; hasWheels then says no, and bonusWin goes
    // straight to its end.
    _wheelModel = std::dynamic_pointer_cast<model::SlotCommonStaticModelBonus>(model.slotStaticModel);
    // Shares the result object that came with the action. bonusWin later writes the wheel stops
    // into it.
    _wheelPositions = std::dynamic_pointer_cast<slot::model::ReelGameResult>(model.reelGameResult);
    _wheelController.reset();
    _wheelGraphics.clear();
    if (!hasWheels()) {
        return;
    }
    std::vector<std::shared_ptr<slot::spin::IReelGraphic>> graphics;
    for (std::int32_t wheel = 0; wheel < static_cast<std::int32_t>(symbol::Game::wheels.size()); ++wheel) {
        auto graphic = std::make_shared<slot::spin::BasicReelGraphic>();
        // Wheel 1, the right one, takes the mirrored pictures.
        graphic->init(std::make_shared<BonusReelSymbolGraphicSet>(wheel == 1),
                      _wheelModel->numVisibleSymbols());
        const auto holder = _gui->holder(symbol::Game::wheels[at(wheel)]);
        holder->removeChildren();
        holder->addChild(graphic->displayObject());
        // The wheels stay out of sight until spinWheels shows them.
        holder->setVisible(false);
        _wheelGraphics.push_back(graphic);
        graphics.push_back(graphic);
    }
    auto parameters = SPIN_PARAMETERS();
    // No call is given for the end of the spin, because the bonus goes on when the fuse clip has
    // played, not when the wheels rest.
    _wheelController = std::make_unique<slot::spin::SpinController>(
        std::make_shared<slot::spin::ReelController>(*_wheelPositions), graphics,
        slot::spin::SpinFunctionFactory::createSet(parameters), nullptr,
        [this](std::int32_t wheel, const slot::spin::ISpinPhase& phase) { onWheelPhase(wheel, phase); });
    _wheelController->updateGraphic();
}

// Looking at the left strip is enough, since the wheel model gives both strips the same length.
// The test also keeps the wrap in bonusWin from dividing by 0.
bool GameMediator::hasWheels() const {
    return _wheelModel && _wheelPositions && _wheelModel->numReels() == 2 &&
           !_wheelModel->reelSymbols().front().empty();
}

void GameMediator::bonusWin(const model::WheelBonusStop& stops) {
    _bonusWin.reset();
    // A default model holds the place until shakeBonusSymbols has worked out the fuses.
    _bonusModel = BonusModel{};
    // Without wheels there is nothing to spin or to point at: the bonus goes straight to its total.
    if (isBackgroundWin() || !hasWheels() || !_wheelController) {
        presentationDone();
        return;
    }
    // Brings any stop onto the strip. The remainder keeps the sign of the stop, hence the second
    // step: on 8 symbols, 10 gives 2, and -3 gives (-3 + 8) % 8 = 5.
    const auto wrap = [](std::int32_t stop, std::size_t length) {
        const auto size = static_cast<std::int32_t>(length);
        return ((stop % size) + size) % size;
    };
    // Set before the first delayed step, because both the choice of fuses and the wheels' spin
    // read these positions.
    _wheelPositions->pos()[0] = wrap(stops.leftWheelStop, _wheelModel->reelSymbols()[0].size());
    _wheelPositions->pos()[1] = wrap(stops.rightWheelStop, _wheelModel->reelSymbols()[1].size());
    later(PRE_WIN_TIME, [this] { shakeBonusSymbols(); });
}

// Decides the fuses before the wheels turn, from the stops already known; the wheels only show
// that outcome afterwards. Then it shakes the symbols that take part in the bonus.
void GameMediator::shakeBonusSymbols() {
    const std::int32_t reference = _stopSymbols.getSymbol(0, REFERENCE_FLOOR);
    const std::int32_t left = _wheelModel->symbolAt(0, _wheelPositions->pos()[0]);
    const std::int32_t right = _wheelModel->symbolAt(1, _wheelPositions->pos()[1]);
    std::array<std::int32_t, ROWS> middle{};
    for (std::int32_t row = 0; row < ROWS; ++row) {
        middle[at(row)] = _stopSymbols.getSymbol(1, row);
    }
    _bonusModel = FuseRule::evaluate(middle, reference, left, right);
    // Lays a shaking clip over a cell, with the reference symbol's picture in its holder. A joker
    // on the middle reel therefore shakes as the reference symbol.
    const auto shake = [this, reference](std::int32_t reel, std::int32_t floor) {
        const auto clip = clipOf(symbol::ReelSymbol::graphic(symbol::BonusClips::BonusSymbol));
        if (const auto holder = std::dynamic_pointer_cast<platform::display::DisplayObjectContainer>(
                clip->getChildByName(symbol::BonusClips::symbol))) {
            holder->addChild(symbol::ReelSymbol::symbol(reference)());
        }
        place(clip, reel, floor);
        ui::KinoletPlayer::loopInfiniteAtFrameRate(clip, symbol::BonusClips::SHAKE_FRAME_RATE);
    };
    shake(0, REFERENCE_FLOOR);
    // Only the middle reel is tested row by row. The middle cells of the left and the right reel
    // shake in every bonus.
    for (std::int32_t row = 0; row < ROWS; ++row) {
        if (FuseRule::matches(middle[at(row)], reference)) {
            shake(1, row);
        }
    }
    shake(2, REFERENCE_FLOOR);
    const auto& intro = symbol::GameSound::get(symbol::GameSound::bonus_intro);
    intro->play();
    // The sound's length is divided by 1000 because later counts in seconds. A sound that could
    // not be read has no length, so the wheels then follow without a wait.
    later(intro->length() / 1000, [this] { spinWheels(); });
}

void GameMediator::spinWheels() {
    // The shaking repeats without end, so its loops are ended before removePlaced stops and drops
    // the clips.
    for (const auto& clip : _placed) {
        ui::KinoletPlayer::stopInfiniteLoop(clip);
    }
    removePlaced();
    later(PRE_WIN_TIME, [this] {
        // Repeats until onWheelPhase stops it at the right wheel, so its channel has to be kept.
        _wheelSoundChannel =
            symbol::GameSound::get(symbol::GameSound::bonus_reel1)->play(std::numeric_limits<int>::max());
        for (const char* wheel : symbol::Game::wheels) {
            _gui->holder(wheel)->setVisible(true);
        }
        // The result is already known, so start, target and stop are given at once and in this
        // order. How long the wheels turn then comes from SPIN_PARAMETERS.
        _wheelController->startSpinning();
        _wheelController->setReelPosition(*_wheelPositions);
        _wheelController->stopSpinning();
    });
}

// The left wheel's stop lights the fuses without waiting for the right wheel, whose stop ends the
// turning sound. Both play the stop sound.
void GameMediator::onWheelPhase(std::int32_t wheel, const slot::spin::ISpinPhase& phase) {
    if (phase.description() != slot::spin::SpinPhaseDescription::STOPPING) {
        return;
    }
    if (wheel == 0) {
        burnFuses();
    } else if (wheel == 1) {
        stopChannel(_wheelSoundChannel);
    }
    play(symbol::GameSound::bonus_reelstop);
}

void GameMediator::burnFuses() {
    // Wheel phases arrive without passing through guarded, so one may come after clearPresentation
    // has dropped the model; then there is nothing to burn.
    if (!_bonusModel) {
        return;
    }
    _fuse = clipOf(symbol::ReelSymbol::graphic(symbol::BonusClips::AllFuse));
    const auto holder = _gui->holder(symbol::Game::fuse);
    holder->addChild(_fuse);
    // Repeats until the timer below cuts it off after LUNTE_TIME.
    _lunteChannel =
        symbol::GameSound::get(symbol::GameSound::bonus_lunte)->play(std::numeric_limits<int>::max());
    later(LUNTE_TIME, [this] { stopChannel(_lunteChannel); });
    later(FIRE_TIME, [] { play(symbol::GameSound::bonus_fire); });
    // A copy, because the frame callback below lives on after this call and _bonusModel may be
    // reset by then.
    const BonusModel ways = *_bonusModel;
    for (std::size_t row = 0; row < FUSE_ROWS.size(); ++row) {
        const auto spark = childClip(*_fuse, FUSE_ROWS[row].spark);
        if (spark) {
            spark->gotoAndStop(1);
        }
        // Each row starts with both its pieces, and what it must not show is taken out: an empty
        // row loses both and its spark, a half fuse the full piece, a full fuse the half piece.
        switch (ways.ways[row]) {
        case BonusModel::EMPTY:
            if (spark) {
                spark->setVisible(false);
            }
            empty(*_fuse, FUSE_ROWS[row].full);
            empty(*_fuse, FUSE_ROWS[row].half);
            break;
        case BonusModel::HALF:
            empty(*_fuse, FUSE_ROWS[row].full);
            break;
        default:
            empty(*_fuse, FUSE_ROWS[row].half);
            break;
        }
    }
    _fuse->gotoAndStop(1);
    for (const char* name : LAYING) {
        if (const auto laying = childClip(*_fuse, name)) {
            ui::KinoletPlayer::playAtFrameRate(laying, symbol::BonusClips::FUSE_FRAME_RATE);
        }
    }
    // Shared, so that copies of the frame callback see the same flag and each kind of spark is
    // burnt once.
    auto halfBurnt = std::make_shared<bool>(false);
    auto fullBurnt = std::make_shared<bool>(false);
    const auto onFrame = guarded([this, ways, halfBurnt, fullBurnt] {
        const int frame = _fuse ? _fuse->currentFrame() : 0;
        const auto burn = [&](bool& burnt, std::int32_t at, std::int32_t state) {
            // Any frame from the mark on counts, so a jump does not lose the sparks: with the mark
            // at 100, a step from frame 98 to 101 burns them at 101.
            if (burnt || frame < at) {
                return;
            }
            burnt = true;
            for (std::size_t row = 0; row < FUSE_ROWS.size(); ++row) {
                if (ways.ways[row] == state) {
                    burnSpark(FUSE_ROWS[row].spark);
                }
            }
        };
        burn(*halfBurnt, symbol::BonusClips::HALF_BURN_FRAME, BonusModel::HALF);
        burn(*fullBurnt, symbol::BonusClips::FULL_BURN_FRAME, BonusModel::FULL);
    });
    // The time follows from the clip's length: 240 frames at 24 a second take 10 seconds. endFuses
    // is guarded, so it does not run after cancelSteps.
    ui::KinoletPlayer::playAtDuration(
        _fuse, _fuse->totalFrames() / symbol::BonusClips::FUSE_FRAME_RATE,
        [done = guarded([this] { endFuses(); })](const utils::Arguments&) { done(); }, {}, onFrame);
}

void GameMediator::burnSpark(const std::string& spark) {
    const auto clip = _fuse ? childClip(*_fuse, spark) : nullptr;
    if (!clip) {
        return;
    }
    // The callback holds the clip itself and nothing of the mediator, so it needs no guard.
    ui::KinoletPlayer::playAtFrameRate(clip, symbol::BonusClips::FUSE_FRAME_RATE,
                                       [clip](const utils::Arguments&) { clip->setVisible(false); });
}

void GameMediator::endFuses() {
    for (const auto& row : FUSE_ROWS) {
        if (const auto spark = childClip(*_fuse, row.spark)) {
            spark->setVisible(false);
        }
    }
    // The sparks go at once, but the fuse picture stands for FUSE_END_TIME more before it is
    // removed and the step reported as done.
    later(FUSE_END_TIME, [this] {
        if (_fuse) {
            ui::KinoletPlayer::stop(_fuse);
            _gui->holder(symbol::Game::fuse)->removeChild(_fuse);
            _fuse.reset();
        }
        presentationDone();
    });
}

void GameMediator::bonusWinStop(const std::shared_ptr<model::BonusWin>& win) {
    // A background bonus shows neither explosion nor count; it only waits before it reports its
    // end.
    if (isBackgroundWin()) {
        later(BACKGROUND_BONUS_STOP_TIME, [this] { presentationDone(); });
        return;
    }
    setWinToPanel();
    _bonusModel.reset();
    // A missing win counts as 0 and 0, so the steps that follow read _bonusWin without a null
    // test.
    _bonusWin = win ? win : std::make_shared<model::BonusWin>(0, 0);
    later(PRE_WIN_TIME, [this] { explode(); });
}

// Plays the logo clip once; its end leads to showBonusCount, which hides it again.
void GameMediator::explode() {
    const auto logo = _gui->clip(symbol::Game::logo);
    logo->setVisible(true);
    play(symbol::GameSound::bonus_explosion);
    logo->gotoAndStop(1);
    ui::KinoletPlayer::playAtFrameRate(
        logo, symbol::BonusClips::FUSE_FRAME_RATE,
        [done = guarded([this] { showBonusCount(); })](const utils::Arguments&) { done(); });
}

void GameMediator::showBonusCount() {
    _gui->clip(symbol::Game::logo)->setVisible(false);
    const auto text = _gui->text(symbol::Game::bonusText);
    // A count of 3 shows as "3x".
    text->setText(std::to_string(_bonusWin->count) + "x");
    text->setVisible(true);
    later(BONUS_TEXT_TIME, [this] {
        const auto count = _gui->text(symbol::Game::bonusText);
        count->setVisible(false);
        count->setText("");
        // The dialog comes only for an amount above 0, and its closing call is guarded. Without it
        // endBonusWin is called directly, so both ways reach presentationDone.
        if (_bonusWin->win > 0) {
            components::youwon::YouWonDialog::show(
                _gui->holder(symbol::Game::youWonDialog),
                common::logic::BrivaneDenominationLogic::calculateDisplayValue(_bonusWin->win),
                guarded([this] { endBonusWin(); }));
        } else {
            endBonusWin();
        }
    });
}

void GameMediator::endBonusWin() {
    _bonusWin.reset();
    presentationDone();
}

// Shared steps

void GameMediator::place(const MovieClipPtr& clip, std::int32_t reel, std::int32_t floor) {
    // Before initSlotGame there is no adapter, and the clip is neither shown nor recorded.
    if (!_winAdapter) {
        return;
    }
    _winAdapter->setChild(clip, reel, floor);
    // Recorded so that removePlaced and cancelSteps can stop its playing later.
    _placed.push_back(clip);
}

// Each clip is stopped before the list is cleared, since the list is what leads to them.
void GameMediator::removePlaced() {
    for (const auto& clip : _placed) {
        ui::KinoletPlayer::stop(clip);
    }
    _placed.clear();
    if (_winAdapter) {
        _winAdapter->removeAllChildren();
    }
}

// Books the step under tweenOwner, by which cancelSteps removes it, and guards it as well. The
// delay is in seconds.
void GameMediator::later(double seconds, std::function<void()> call) {
    platform::tween::CurrentTweenEngine::get().delayedCall(tweenOwner(), seconds, guarded(std::move(call)));
}

// Wraps a call so that it runs only while the tween owner lives, no cancelSteps has come since and
// the graphic is set. A call issued at generation 4 does nothing once the generation is 5. The
// owner and the generation are held weakly and tested before _gui, so the wrapper may outlive the
// mediator without touching it.
std::function<void()> GameMediator::guarded(std::function<void()> call) {
    return [this, alive = std::weak_ptr<platform::Object>(tweenOwner()),
            generation = std::weak_ptr(_generation), issued = *_generation, call = std::move(call)] {
        const auto current = generation.lock();
        if (alive.lock() && current && *current == issued && _gui) {
            call();
        }
    };
}

void GameMediator::cancelSteps() {
    // Voids the guarded calls issued so far, the callbacks of playing clips among them, and not
    // just the delayed calls removed below.
    ++*_generation;
    // A mediator dropped after its engine is gone has nothing left to remove.
    if (platform::tween::CurrentTweenEngine::installed()) {
        platform::tween::CurrentTweenEngine::get().removeAllTweens(*tweenOwner());
    }
    if (!platform::tween::CurrentTweenEngine::installed()) {
        return;
    }
    // The clips are only stopped here and remain in view; clearPresentation takes them out.
    for (const auto& clip : _placed) {
        ui::KinoletPlayer::stop(clip);
    }
    if (_fuse) {
        ui::KinoletPlayer::stop(_fuse);
    }
}

// Takes the member by reference and empties it, so a second call finds nothing to stop.
void GameMediator::stopChannel(platform::sound::SoundChannelPtr& channel) {
    if (channel) {
        channel->stop();
        channel.reset();
    }
}

} // namespace pyrelle::view
