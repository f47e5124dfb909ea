/*
 * Runs the Vorrick reels and presents their wins, driven by the actions that reach handleAction().
 * The initial model builds the reels, both line graphics and the win display; a spin then clears
 * the lines, turns the reels and, as the last one stops, shows whether 7 or 81 lines count. That
 * choice rests on a joker among _stopSymbols, which the indicators, the lines and the bell all
 * consult. A line win lights its pay-table entry and plays its cells, and PRESENTATION_DONE is
 * raised once both have finished.
 */
#include "games/vorrick/GameMediator.h"

#include "games/vorrick/ReelSymbols.h"
#include "games/vorrick/Sounds.h"
#include "games/vorrick/view/ReelSymbolGraphicSet.h"
#include "games/vorricklib/action/ActionCreator.h"
#include "games/vorricklib/model/CommonWinTable.h"
#include "games/vorricklib/model/Constants.h"
#include "mvc/online/mvc/client/interfaces/views/IViewsFactory.h"
#include "platform/display/TextField.h"
#include "platform/tween/CurrentTweenEngine.h"
#include "reels/slot/animation/DisplayObjectAnimationFactory.h"
#include "reels/slot/animation/KinoletAnimationPlayer.h"
#include "reels/slot/animation/KinoletStillFrameAnimationPlayer.h"
#include "reels/slot/animation/ReelWindowAnimation.h"
#include "reels/slot/animation/StaticDisplayObjectFactory.h"
#include "reels/slot/animation/TimedAnimationPlayer.h"
#include "reels/slot/line/LineGraphic.h"
#include "reels/slot/line/LineGridLayoutFactory.h"
#include "reels/slot/line/LineVerticalOffsetLayoutFactory.h"
#include "reels/slot/spin/BasicReelGraphic.h"
#include "reels/slot/spin/RunUpSpinFunctionFactory.h"
#include "reels/slot/spin/SpinPhaseDescription.h"
#include "reels/utils/CallbackBarrier.h"
#include "reels/utils/MathExt.h"
#include "slotcommon/games/slot/common/actions/SlotCommonActionsCreator.h"
#include "slotgame/common/actions/BrivaneActionCreator.h"
#include "slotgame/common/logic/BrivaneDenominationLogic.h"
#include "slotgame/common/models/RoundModels.h"

namespace vorrick {

namespace {

using A = common::actions::BrivaneActionCreator;
using V = vorricklib::action::ActionCreator;
using vorricklib::model::Constants;

// The cast checks nothing, so a caller must rule out negative values first, as presentLine() does
// with known.
std::size_t index(std::int32_t value) {
    return static_cast<std::size_t>(value);
}

} // namespace

GameMediator::GameMediator() = default;

GameMediator::~GameMediator() = default;

void GameMediator::setGuiInstance(const platform::ObjectPtr& gui) {
    // A gui of another type leaves _gui null, and handleAction() then sends every action to the
    // base.
    _gui = std::dynamic_pointer_cast<Game>(gui);
    if (!_gui) {
        return;
    }
    _winplan.clear();
    for (std::int32_t id = 0; id < Constants::NUM_SYMBOLS; ++id) {
        // Pushed in id order, so that _winplan[id] is the entry of that symbol; setWinTable() and
        // presentLine() index it this way.
        _winplan.push_back(_gui->winplanEntry(id));
        _winplan.back()->gotoAndStop(WinplanEntry::FRAME_READY);
    }
    _indicators.clear();
    for (const char* name : Game::winLineButtons) {
        _indicators.push_back(_gui->clip(name));
    }
    _gui->clip(Game::winplan)->setVisible(false);
}

void GameMediator::handleAction(const std::string& actionId, const platform::ObjectPtr& model,
                                const online::mvc::client::interfaces::actions::InjectedData* injectedData) {
    // This is also the state after destroy(), which drops _gui: the branches below reach into the
    // clip and must not run then.
    if (!_gui) {
        GameMediatorBase::handleAction(actionId, model, injectedData);
        return;
    }
    if (actionId == A::INIT_SLOT_GAME) {
        // A model of another type ends the action here: the cast yields null, nothing happens, and
        // the base is not asked either. The other branches that cast their model behave the same.
        if (auto init = std::dynamic_pointer_cast<common::models::InitSlotGameModel>(model)) {
            initSlotGame(*init);
        }
    } else if (actionId == V::SET_WINTABLE) {
        if (auto table = std::dynamic_pointer_cast<vorricklib::model::CommonWinTable>(model)) {
            setWinTable(*table);
        }
    } else if (actionId == A::SHOW_WINPLAN_ACTION || actionId == A::HIDE_WINPLAN_ACTION) {
        _gui->clip(Game::winplan)->setVisible(actionId == A::SHOW_WINPLAN_ACTION);
    } else if (actionId == games::slot::common::actions::SlotCommonActionsCreator::START_SPINNING_ACTION) {
        startSpinning();
    } else if (actionId == A::STOP_SPINNING) {
        if (auto stop = std::dynamic_pointer_cast<common::models::StopSpinningModel>(model)) {
            stopSpinning(*stop);
        }
    } else if (actionId == A::WINLINE_ANIMATION_ACTION) {
        if (auto lineWin = std::dynamic_pointer_cast<common::models::LineWin>(model)) {
            presentLine(std::move(lineWin));
        }
    } else if (actionId == V::ALL_WIN_LINES_DONE) {
        allWinLinesDone();
    } else if (actionId == A::STOP_BACKGROUND_WIN_PRESENTATION_ACTION) {
        stopBackgroundWinPresentation();
    } else {
        GameMediatorBase::handleAction(actionId, model, injectedData);
    }
}

void GameMediator::destroy() {
    // Tweens go first, so that none of them runs against the clip and the controller released
    // below.
    platform::tween::CurrentTweenEngine::get().removeAllTweens(*tweenOwner());
    for (auto* channel : {&_spinLoop, &_winSound}) {
        if (*channel) {
            (*channel)->stop();
            channel->reset();
        }
    }
    // The controller's callbacks capture this mediator, so it is released before the base is torn
    // down.
    _spinController.reset();
    _gui.reset();
    GameMediatorBase::destroy();
}

// The seven shapes are constants of the library; only the number of rows, floors, comes from the
// caller. They are copied into a LineTable because that is what the layout factory takes.
std::shared_ptr<slot::line::BasicLineLayout> GameMediator::layout7(std::int32_t floors) {
    slot::line::LineTable seven;
    for (const auto& shape : Constants::winLines7) {
        seven.emplace_back(shape.begin(), shape.end());
    }
    return slot::line::LineVerticalOffsetLayoutFactory(floors, STRIDE_X, STRIDE_Y, LINE_ENDING, LINE_OFFSET,
                                                       false)
        .create(seven);
}

// Unlike layout7(), this takes the shapes from the caller, and initSlotGame() passes the static
// model's winLines().
std::shared_ptr<slot::line::BasicLineLayout>
GameMediator::layout81(std::int32_t floors, const std::vector<std::vector<std::int32_t>>& lines) {
    return slot::line::LineGridLayoutFactory(floors, STRIDE_X, STRIDE_Y, LINE_ENDING).create(lines);
}

// The answer is only as current as _stopSymbols, which initSlotGame() fills from the opening
// result and stopSpinning() hands to stopReels().
bool GameMediator::jokerInView() const {
    return _stopSymbols.find(Constants::JOKER);
}

void GameMediator::initSlotGame(const common::models::InitSlotGameModel& model) {
    if (!model.slotStaticModel || !model.reelGameResult) {
        return;
    }
    _slotStaticModel = model.slotStaticModel;
    // Needed before any spin, since setWinTable() asks jokerInView() which lines to show.
    _stopSymbols.update(*model.reelGameResult);
    const auto symbols = std::make_shared<view::ReelSymbolGraphicSet>();
    // The clip has Game::REELS holders, so a model with 5 reels is cut to 4 rather than indexing
    // past them.
    const std::int32_t reels = std::min<std::int32_t>(_slotStaticModel->numReels(), Game::REELS);
    std::vector<std::shared_ptr<slot::spin::IReelGraphic>> graphics;
    std::vector<platform::display::DisplayObjectContainerPtr> winHolders;
    _reelBackgrounds.clear();
    for (std::int32_t reel = 0; reel < reels; ++reel) {
        _reelBackgrounds.push_back(ReelSymbols::graphic(ReelSymbols::background)());
        auto graphic = std::make_shared<slot::spin::BasicReelGraphic>();
        graphic->init(symbols, _slotStaticModel->numVisibleSymbols());
        const auto holder = _gui->holder(Game::reel, reel);
        // Empties the holder, so that a repeated initialisation replaces the reel instead of
        // stacking a second one on it.
        holder->removeChildren();
        holder->addChild(graphic->displayObject());
        holder->setVisible(true);
        graphics.push_back(graphic);
        winHolders.push_back(_gui->holder(Game::reelWin, reel));
    }
    // The first background stands for every cell's size; without reels both values are 0.
    _cellWidth = _reelBackgrounds.empty() ? 0 : _reelBackgrounds.front()->width();
    _cellHeight = _reelBackgrounds.empty() ? 0 : _reelBackgrounds.front()->height();

    auto functions = slot::spin::RunUpSpinFunctionFactory::createSet(spinDistances, acceleratingTime,
                                                                     holdingTime, swingingTime, swingValue);
    // Keeps the number of spin functions equal to the number of reel graphics given to the
    // controller.
    functions.resize(index(reels));
    _spinController = std::make_unique<slot::spin::SpinController>(
        std::make_shared<slot::spin::ReelController>(*model.reelGameResult), graphics, functions,
        [this] { raise(A::SPINNING_DONE_ACTION); },
        [this](std::int32_t reel, const slot::spin::ISpinPhase& phase) { onSpinPhase(reel, phase); });
    // Puts the opening result on the reels without a spin.
    _spinController->updateGraphic();

    _winDisplay = std::make_shared<slot::animation::LineWinDisplayAdapter>(winHolders, _cellHeight);
    addWinCellWindow(_winDisplay);

    _lines7->setLayout(layout7(_slotStaticModel->numVisibleSymbols()));
    _lines81->setLayout(layout81(_slotStaticModel->numVisibleSymbols(), _slotStaticModel->winLines()));
    for (const auto& [lines, holderName] :
         {std::pair<slot::line::ILineGraphic*, const char*>{_lines7.get(), Game::winlines7},
          {_lines81.get(), Game::winlines81}}) {
        // The lines stay as drawn for many frames, all 81 of them at idle: kept as a picture, a
        // frame lays them instead of stroking hundreds of wide paths again.
        lines->displayObject()->setCacheAsBitmap(true);
        // Shifts the lines by half a cell, from the holder's origin to the middle of a cell: a
        // cell of 100 by 80 gives 50 and 40.
        lines->displayObject()->setX(_cellWidth / 2);
        lines->displayObject()->setY(_cellHeight / 2);
        const auto holder = _gui->holder(holderName);
        holder->removeChildren();
        holder->addChild(lines->displayObject());
    }
    // The help starts from the same cell centre as the seven lines, then lies one STRIDE_Y lower.
    const auto anchor = _gui->holder(Game::winlines7);
    initPaylineHelp(_gui->art(), anchor->x() + _cellWidth / 2, anchor->y() + _cellHeight / 2 + STRIDE_Y);
}

void GameMediator::setWinTable(const vorricklib::model::CommonWinTable& table) {
    for (std::size_t id = 0; id < _winplan.size(); ++id) {
        // A table shorter than the entries counts as 0 for the rest, so no earlier value stays:
        // with three wins, ids 0 to 2 show theirs and ids 3 to 8 show the display value of 0.
        const double win = id < table.symbolWins.size() ? table.symbolWins[id] : 0;
        if (auto value = std::dynamic_pointer_cast<platform::display::TextField>(
                _winplan[id]->getChildByName(WinplanEntry::VALUE))) {
            value->setText(common::logic::BrivaneDenominationLogic::calculateDisplayValue(win));
        }
    }
    setIndicators(jokerInView() ? WinlineButton::FRAME_81 : WinlineButton::FRAME_7);
    showFittingLines();
}

// Sets both graphics on every call, so that showing a line in one set turns it off in the other.
// The line is numbered among the 81 and mapped for the seven. With on true and LineSet::ALL,
// _lines81 gets true and _lines7 false.
void GameMediator::showLine(bool on, LineSet set, std::int32_t line) {
    slot::line::LineGraphic::showLine(*_lines81, on && set == LineSet::ALL, line);
    slot::line::LineGraphic::showLine(*_lines7, on && set != LineSet::ALL, Constants::mapLine81To7(line));
}

void GameMediator::showFittingLines(std::int32_t line) {
    showLine(true, jokerInView() ? LineSet::ALL : LineSet::SEVEN, line);
}

void GameMediator::hideLines() {
    // The set named here makes no difference, as on is false and both graphics are therefore
    // switched off.
    showLine(false, LineSet::ALL);
}

void GameMediator::setIndicators(int frame) {
    for (const auto& indicator : _indicators) {
        indicator->gotoAndStop(frame);
    }
}

void GameMediator::startSpinning() {
    // Lines and help go at once, while sound and reels wait for prepareSpinTime.
    hideLines();
    deactivatePaylineHelp();
    later(prepareSpinTime, [this] {
        const auto& sounds = Sounds::reel;
        _spinLoop = Sounds::get(sounds[index(utils::MathExt::randomInt(sounds.size()))])->play(LOOP_FOREVER);
        // START_SPINNING_DONE_ACTION is raised even when no controller exists yet, so the round
        // does not stall on it.
        if (_spinController) {
            _spinController->startSpinning();
        }
        raise(A::START_SPINNING_DONE_ACTION);
    });
}

void GameMediator::stopSpinning(const common::models::StopSpinningModel& model) {
    // Passes on _stopSymbols too, the set that jokerInView() reads when the last reel reaches its
    // STOPPING phase.
    stopReels(_spinController.get(), _stopSymbols, model);
}

void GameMediator::onSpinPhase(std::int32_t reel, const slot::spin::ISpinPhase& phase) {
    const auto description = phase.description();
    // The phase is reported per reel; testing for reel 0 blanks the indicators once per spin.
    if (description == slot::spin::SpinPhaseDescription::ACCELERATING && reel == 0) {
        setIndicators(WinlineButton::FRAME_EMPTY);
    } else if (description == slot::spin::SpinPhaseDescription::STOPPING) {
        // With 4 reels this is reel 3. The loop has to sound until the last reel stops, and the
        // indicators stay blank until then so as not to announce a joker early.
        if (_slotStaticModel && reel == _slotStaticModel->numReels() - 1) {
            if (_spinLoop) {
                _spinLoop->stop();
                _spinLoop.reset();
            }
            if (jokerInView()) {
                Sounds::get(Sounds::joker_bell)->play();
            }
            setIndicators(jokerInView() ? WinlineButton::FRAME_81 : WinlineButton::FRAME_7);
        }
        // Stands outside the last-reel test, so each stopping reel makes this sound, the last one
        // after the bell.
        Sounds::get(Sounds::stop)->play();
    }
}

void GameMediator::presentLine(std::shared_ptr<common::models::LineWin> lineWin) {
    // Stored before anything else, because playWinCells() reads the winning cells from this
    // member.
    _lineWin = std::move(lineWin);
    showFittingLines(_lineWin->winLine);
    const std::int32_t symbol = _lineWin->winSymbol;
    // The line ends when two parts are done, the pay-table light and the cells. Two callbacks are
    // acquired, but one callable serves both parts, each calling it once. If the light took 1
    // second and the cells 2, endLine() would run after 2.
    const auto barrier = utils::CallbackBarrier::create([this] { endLine(); });
    const utils::Callable<> release = barrier->acquireCallback();
    barrier->acquireCallback();
    // Guards the entry and sound lookups. A symbol outside the table lights nothing and plays no
    // win sound, yet its timer still releases the barrier, without which the line would never end.
    const bool known = symbol >= 0 && index(symbol) < _winplan.size();
    if (known) {
        _winplan[index(symbol)]->gotoAndStop(WinplanEntry::FRAME_WIN);
    }
    later(winTableLightTime, [this, symbol, known, release] {
        if (known) {
            _winplan[index(symbol)]->gotoAndStop(WinplanEntry::FRAME_READY);
        }
        release();
    });
    // A background win is shown silently and leaves the panel alone. Otherwise the previous line's
    // sound is stopped first, so that two win sounds do not overlap.
    if (!isBackgroundWin()) {
        setWinToPanel();
        if (_winSound) {
            _winSound->stop();
        }
        _winSound = known ? Sounds::get(Sounds::win[index(symbol)])->play() : nullptr;
    }
    playWinCells(symbol, release);
    // Comes after both parts have been started, since endLine() clears _lineWin, which
    // playWinCells() still needs.
    barrier->wait();
}

void GameMediator::playWinCells(std::int32_t symbol, const utils::Callable<>& release) {
    // Before initSlotGame() there is no display to play on; releasing at once leaves the line
    // waiting for its light alone.
    if (!_winDisplay) {
        release();
        return;
    }
    std::shared_ptr<slot::animation::IDisplayObjectAnimationPlayer> player;
    if (isBackgroundWin()) {
        // A background win holds a still frame for slowWinTime instead of running the clip. Its
        // timing belongs to tweenOwner(), whose tweens stopBackgroundWinPresentation() removes.
        player = std::make_shared<slot::animation::TimedAnimationPlayer>(
            std::make_shared<slot::animation::KinoletStillFrameAnimationPlayer>(1), tweenOwner(),
            slowWinTime);
    } else {
        player = std::make_shared<slot::animation::KinoletAnimationPlayer>(winFrameRate, 1);
    }
    slot::animation::DisplayObjectAnimationFactory factory(
        std::make_shared<slot::animation::StaticDisplayObjectFactory>(ReelSymbols::win(symbol)), player);
    const auto iterator = _lineWin->createIterator();
    // Hands release over as the completion call, which supplies the second of the two releases
    // that presentLine() waits for.
    slot::animation::ReelWindowAnimation::play(_winDisplay, *iterator, factory, release);
}

void GameMediator::endLine() {
    hideLines();
    // Cleared before the raise: should the action lead straight to the next line win, clearing
    // afterwards would drop that new one.
    _lineWin.reset();
    raise(A::PRESENTATION_DONE);
}

void GameMediator::allWinLinesDone() {
    // The last win sound plays to its end; no later line win stops it.
    _winSound.reset();
    // Raises the same action that ends a single line, here after a pause of postWinLinesTime to
    // close the whole series.
    later(postWinLinesTime, [this] { raise(A::PRESENTATION_DONE); });
}

void GameMediator::stopBackgroundWinPresentation() {
    // Removed first, so that no pending step changes the entries or lines after they are reset
    // below.
    platform::tween::CurrentTweenEngine::get().removeAllTweens(*tweenOwner());
    // The timer that would have unlit a winning entry may just have been removed, so all entries
    // are put back here.
    for (const auto& entry : _winplan) {
        entry->gotoAndStop(WinplanEntry::FRAME_READY);
    }
    hideLines();
    if (_winDisplay) {
        slot::animation::ReelWindowAnimation::abandonAll(_winDisplay);
    }
    // Leaves the mediator as endLine() does, with no lines and no current win, but raises no
    // PRESENTATION_DONE of its own.
    _lineWin.reset();
}

} // namespace vorrick
