/*
 * Drives the game view: handleAction sends an incoming action to a handler that changes the reels,
 * win lines, pay table, joker clips or sounds. Setup takes two steps: setGuiInstance supplies the
 * graphic, then initSlotGame builds the reels, lines and display layers that the win and joker
 * handlers draw into. A presentation is a chain of delayed steps and clip ends that closes with
 * presentationDone. Callbacks wrapped by whileCurrent remember the generation they were made in,
 * so stopBackgroundWinPresentation and destroy turn them off by raising that number.
 */
#include "games/halvane/view/GameMediator.h"

#include "foundation/logging/Level.h"
#include "foundation/logging/Logger.h"
#include "games/halvane/symbol/ReelSymbols.h"
#include "games/halvane/symbol/Sounds.h"
#include "games/halvane/view/SymbolResource.h"
#include "games/halvanelib/ActionCreator.h"
#include "games/halvanelib/Constants.h"
#include "games/halvanelib/JokerFinished.h"
#include "games/halvanelib/WinAnimationLogic.h"
#include "mvc/online/mvc/client/interfaces/views/IViewsFactory.h"
#include "platform/random/CurrentRandom.h"
#include "platform/tween/CurrentTweenEngine.h"
#include "platform/tween/Easing.h"
#include "reels/slot/line/LineGraphic.h"
#include "reels/slot/line/LineVerticalOffsetLayoutFactory.h"
#include "reels/slot/spin/RunUpSpinFunctionFactory.h"
#include "reels/slot/spin/SpinPhaseDescription.h"
#include "reels/ui/KinoletPlayer.h"
#include "slotcommon/games/slot/common/actions/SlotCommonActionsCreator.h"
#include "slotgame/common/actions/BrivaneActionCreator.h"
#include "slotgame/common/localization/BrivaneLocalization.h"
#include "slotgame/common/logic/BrivaneDenominationLogic.h"
#include "slotgame/common/models/Bet.h"
#include "slotgame/common/models/RoundModels.h"
#include "slotgame/common/models/WinTable.h"
#include "slotgame/components/youwon/YouWon.h"

#include <algorithm>
#include <limits>

namespace halvane::view {

namespace {

using A = common::actions::BrivaneActionCreator;
using H = halvanelib::ActionCreator;
using halvanelib::Constants;
using platform::display::MovieClip;
using platform::display::MovieClipPtr;
using symbol::Game;
using symbol::ReelSymbols;
using symbol::Sounds;

const std::shared_ptr<logging::Logger>& logger() {
    static const auto instance = logging::Logger::getLogger(GameMediator::LOGGER_NAME);
    return instance;
}

std::size_t index(std::int32_t value) {
    return static_cast<std::size_t>(value);
}

// The colour pairs that the game picks by name rather than by payline.
constexpr std::int32_t RED = 1;
constexpr std::int32_t YELLOW = 3;

// Falls back to an empty clip when the created object is no MovieClip, so that callers can place
// and play the result without a null check.
MovieClipPtr newClip(const char* className) {
    auto clip = std::dynamic_pointer_cast<MovieClip>(ReelSymbols::create(className));
    return clip ? clip : std::make_shared<MovieClip>();
}

// The table starts at a count of one, so three symbols read entry 2; a count below 1 reads the
// first entry and one beyond the table the last.
double frameRateFor(std::int32_t count) {
    const auto& rates = GameMediator::winAnimationFrameRate;
    const std::int32_t last = static_cast<std::int32_t>(rates.size());
    return rates[index(std::clamp(count, 1, last) - 1)];
}

platform::tween::TweenEngine& tweens() {
    return platform::tween::CurrentTweenEngine::get();
}

} // namespace

GameMediator::GameMediator() = default;

GameMediator::~GameMediator() = default;

// The set is built on the first call and shared by all mediators from then on.
const std::shared_ptr<slot::spin::SymbolSetBase>& GameMediator::symbolSet() {
    static const std::shared_ptr<slot::spin::SymbolSetBase> set =
        std::make_shared<SymbolResource>([](const std::string& name) { return ReelSymbols::create(name); });
    return set;
}

void GameMediator::setGuiInstance(const platform::ObjectPtr& gui) {
    // A gui of another class leaves _gui null, and handleAction then passes whatever arrives to
    // the base.
    _gui = std::dynamic_pointer_cast<Game>(gui);
    if (!_gui) {
        return;
    }
    // The outer index is the symbol id, in the order of ReelSymbols::WINS, and each pair holds a
    // number of symbols and its sound. The smallest number stays first in its list, because
    // winSound falls back to the front entry.
    _winSounds = {{{3, "winSeven3"}, {4, "winSeven4"}, {5, "winSeven5"}},
                  {{3, "winMelon31"}, {4, "winMelon41"}, {5, "winMelon51"}},
                  {{3, "winGrape31"}, {4, "winGrape41"}, {5, "winGrape51"}},
                  {{3, "winPlum31"}, {4, "winPlum41"}, {5, "winPlum51"}},
                  {{3, "winOrange31"}, {4, "winOrange41"}, {5, "winOrange51"}},
                  {{3, "winLemon31"}, {4, "winLemon41"}, {5, "winLemon51"}},
                  {{2, "winCherry21"}, {3, "winCherry31"}, {4, "winCherry41"}, {5, "winCherry51"}},
                  {{3, "winScatter3"}, {4, "winScatter4"}, {5, "winScatter4"}}};
    _winplanRows.clear();
    for (std::int32_t id = 0; id < Constants::NUM_WIN_SYMBOLS; ++id) {
        const auto* row = _gui->winplanClip().row(id);
        // A row missing from the art still gets an entry, without a clip, so that the position in
        // _winplanRows stays equal to the symbol id.
        _winplanRows.emplace_back(row ? *row : symbol::WinplanSymbol(nullptr));
    }
    resetHighlights();
    _gui->winplanClip().clip()->setVisible(false);
}

void GameMediator::handleAction(const std::string& actionId, const platform::ObjectPtr& model,
                                const online::mvc::client::interfaces::actions::InjectedData* injectedData) {
    if (logger()->isLoggable(logging::Level::FINE)) {
        logger()->fine(HANDLE_ACTION + actionId);
    }
    // The handlers below use _gui without a check of their own, so no action may reach them before
    // a graphic is set.
    if (!_gui) {
        GameMediatorBase::handleAction(actionId, model, injectedData);
        return;
    }
    if (actionId == A::INIT_SLOT_GAME) {
        // A model of another type ends the action here: the branch is taken, so the base does not
        // see it either.
        if (auto init = std::dynamic_pointer_cast<common::models::InitSlotGameModel>(model)) {
            initSlotGame(*init);
        }
    } else if (actionId == games::slot::common::actions::SlotCommonActionsCreator::START_SPINNING_ACTION) {
        startSpinning();
    } else if (actionId == A::STOP_SPINNING) {
        if (auto stop = std::dynamic_pointer_cast<common::models::StopSpinningModel>(model)) {
            stopSpinning(*stop);
        }
    } else if (actionId == H::SET_WINTABLE) {
        setWinTable(model);
    } else if (actionId == A::SET_BET_ACTION) {
        setBet(model);
    } else if (actionId == A::WINLINE_ANIMATION_ACTION) {
        if (auto lineWin = std::dynamic_pointer_cast<common::models::LineWin>(model)) {
            presentLine(std::move(lineWin));
        }
    } else if (actionId == H::WIN_SCATTER) {
        if (auto list = std::dynamic_pointer_cast<halvanelib::ScatterWinList>(model)) {
            presentScatter(std::move(list));
        }
    } else if (actionId == H::WIN_X2) {
        presentWinX2();
    } else if (actionId == H::JOKER_ROUND_OCCURED) {
        startJokerRound();
    } else if (actionId == H::JOKER_ROUND_STEP) {
        if (auto step = std::dynamic_pointer_cast<halvanelib::JokerRoundStep>(model)) {
            moveJoker(*step);
        }
    } else if (actionId == H::JOKER_ROUND_FINISHED) {
        if (auto finished = std::dynamic_pointer_cast<halvanelib::JokerFinished>(model)) {
            finishJokerRound(*finished);
        }
    } else if (actionId == H::ALL_WINS_DONE) {
        undim();
    } else if (actionId == A::STOP_BACKGROUND_WIN_PRESENTATION_ACTION) {
        stopBackgroundWinPresentation();
    } else if (actionId == A::SHOW_WINPLAN_ACTION || actionId == A::HIDE_WINPLAN_ACTION) {
        showWinplan(actionId == A::SHOW_WINPLAN_ACTION);
    } else {
        GameMediatorBase::handleAction(actionId, model, injectedData);
    }
}

void GameMediator::destroy() {
    // Raised first, so that a callback wrapped by whileCurrent finds another number and does
    // nothing, whatever the steps below set off.
    ++*_generation;
    tweens().removeAllTweens(*tweenOwner());
    stopRollLoop();
    // Unsubscribed before the channel stops, so that a completion event cannot start the walk loop
    // again during teardown.
    _walkSubscription.clear();
    if (_walkChannel) {
        _walkChannel->stop();
        _walkChannel.reset();
    }
    if (_youWonDialog) {
        // The dialog's timer is bound to the dialog itself, so it needs a removal of its own.
        tweens().removeAllTweens(*_youWonDialog);
        _youWonDialog.reset();
    }
    _spinController.reset();
    _gui.reset();
    GameMediatorBase::destroy();
}

// --- Reels and lines --------------------------------------------------------------------------

void GameMediator::initSlotGame(const common::models::InitSlotGameModel& model) {
    if (!model.slotStaticModel || !model.reelGameResult) {
        return;
    }
    // Stored first, since cellLayer and buildLines below read the number of rows and the win lines
    // from it.
    _slotStaticModel = model.slotStaticModel;
    const std::int32_t rows = _slotStaticModel->numVisibleSymbols();
    _reelGraphics.clear();
    std::vector<std::shared_ptr<slot::spin::IReelGraphic>> graphics;
    // The art names Game::REELS reel holders, so a model with more reels is cut off there.
    for (std::int32_t reel = 0; reel < _slotStaticModel->numReels() && reel < Game::REELS; ++reel) {
        auto graphic = std::make_shared<slot::spin::BasicReelGraphic>();
        graphic->init(symbolSet(), rows);
        const auto holder = _gui->holder(Game::reel, reel);
        // A second INIT_SLOT_GAME would otherwise stack its reels on top of the old ones.
        holder->removeChildren();
        holder->addChild(graphic->displayObject());
        _reelGraphics.push_back(graphic);
        graphics.push_back(graphic);
    }
    _spinController = std::make_unique<slot::spin::SpinController>(
        std::make_shared<slot::spin::ReelController>(*model.reelGameResult), graphics,
        slot::spin::RunUpSpinFunctionFactory::createSet(spinDistances, acceleratingTime, holdingTime,
                                                        swingingTime, swingValue),
        [this] { raise(A::SPINNING_DONE_ACTION); },
        [this](std::int32_t reel, const slot::spin::ISpinPhase& phase) { onSpinPhase(reel, phase); });
    _spinController->updateGraphic();
    // The symbol lookup gets the starting result too, so that it has content before the first spin
    // stops.
    _stopSymbols.update(*model.reelGameResult);

    const auto holders = [this](const Game::ReelNames& names) {
        std::vector<platform::display::DisplayObjectContainerPtr> found;
        for (std::int32_t reel = 0; reel < Game::REELS; ++reel) {
            found.push_back(_gui->holder(names, reel));
        }
        return found;
    };
    const auto cellLayer = [this, &holders](const Game::ReelNames& names) {
        return std::make_shared<slot::animation::BasicDisplayAdapter>(holders(names), symbolSet()->height(),
                                                                      _slotStaticModel->numVisibleSymbols());
    };
    const auto reelLayer = [&holders](const Game::ReelNames& names) {
        return std::make_shared<slot::animation::LineWinDisplayAdapter>(holders(names),
                                                                        symbolSet()->height());
    };
    _borders = cellLayer(Game::winBorder);
    _winClips = cellLayer(Game::win);
    _jokerClips = reelLayer(Game::jokerReel);
    // Clips and arrows are two layers over the same jokerReel holders, and clearJoker empties both
    // together.
    _jokerArrows = reelLayer(Game::jokerReel);
    buildLines();
}

void GameMediator::buildLines() {
    auto layout = slot::line::LineVerticalOffsetLayoutFactory(
                      _slotStaticModel->numVisibleSymbols(), LINE_STRIDE_X, LINE_STRIDE_Y, LINE_ENDING_LENGTH,
                      LINE_OFFSET_Y, LINE_STRAIGHT_ENDING)
                      .create(_slotStaticModel->winLines());
    // Both sets share one layout and offset. The member showLine switches the front set alone,
    // while the background set is turned on once below and left so.
    _lineSet = std::make_shared<halvanelib::winlines::LineSetGraphicGradientHalvane>();
    _backgroundLineSet = std::make_shared<halvanelib::winlines::LineSetGraphicGradientHalvane>();
    const std::pair<std::shared_ptr<halvanelib::winlines::LineSetGraphicGradientHalvane>, const char*>
        sets[] = {{_lineSet, Game::winLinesPlaceHolder},
                  {_backgroundLineSet, Game::winLinesBackgroundPlaceHolder}};
    for (const auto& [set, holderName] : sets) {
        set->setLayout(layout);
        // Half a symbol each way: a symbol 120 wide and 100 high shifts the lines by 60 and 50.
        set->displayObject()->setX(symbolSet()->width() / 2.0);
        set->displayObject()->setY(symbolSet()->height() / 2.0);
        const auto holder = _gui->holder(holderName);
        holder->removeChildren();
        holder->addChild(set->displayObject());
    }
    slot::line::LineGraphic::showLine(*_backgroundLineSet, true, -1);
    showLine(false);
}

void GameMediator::resetHighlights() {
    const auto& doubled = _gui->clip(Game::winX2);
    // Stopped before the frame is set, as a player still running would move the clip on from frame
    // 1.
    ui::KinoletPlayer::stop(doubled);
    doubled->gotoAndStop(1);
    doubled->setVisible(false);
    for (auto& row : _winplanRows) {
        row.setFrame(1);
    }
}

void GameMediator::showLine(bool on, std::int32_t line) {
    // There is no line set before initSlotGame, and a call until then does nothing.
    if (_lineSet) {
        slot::line::LineGraphic::showLine(*_lineSet, on, line);
    }
}

void GameMediator::setWinTable(const platform::ObjectPtr& model) {
    const auto table = std::dynamic_pointer_cast<common::models::WinTable>(model);
    if (!table) {
        return;
    }
    for (std::int32_t id = 0; id < Constants::NUM_WIN_SYMBOLS; ++id) {
        const auto text = [&](std::int32_t count) {
            const auto& wins = table->symbolWins;
            // Columns count from one symbol, so three of symbol 2 read wins[2][2]; a row or column
            // that the table lacks shows the amount 0.
            const bool known = index(id) < wins.size() && index(count - 1) < wins[index(id)].size();
            return common::logic::BrivaneDenominationLogic::calculateDisplayValue(
                known ? wins[index(id)][index(count - 1)] : 0);
        };
        auto& row = _winplanRows[index(id)];
        // Only the cherry pays for two symbols, so value2 is written on its row alone.
        if (id == Constants::CHERRY) {
            row.value2(text(2));
        }
        row.value3(text(3));
        row.value4(text(4));
        row.value5(text(5));
    }
    showLine(true, -1);
}

void GameMediator::setBet(const platform::ObjectPtr& model) {
    const auto bet = std::dynamic_pointer_cast<common::models::Bet>(model);
    if (!bet) {
        return;
    }
    // With a single valid bet there is no range to place it in: the markers stay at the lowest.
    const double offset = bet->maxIndex > 0 ? BET_VALUE_RANGE * bet->index / bet->maxIndex : 0;
    const auto move = [](const platform::display::DisplayObjectPtr& marker, double x) {
        platform::tween::Tween tween;
        tween.to = {{"x", x}};
        tween.time = betValueChangeTime;
        tween.transition = platform::tween::Easing::linear;
        tweens().addTween(marker, std::move(tween));
    };
    // The markers part as the bet rises: at index 0 both stand at their base x, and at maxIndex
    // each is BET_VALUE_RANGE further out, the left one to the left and the right one to the
    // right.
    move(_gui->betValueLeft(), BET_VALUE_LEFT_X - offset);
    move(_gui->betValueRight(), BET_VALUE_RIGHT_X + offset);
}

void GameMediator::showWinplan(bool show) {
    auto& winplan = _gui->winplanClip();
    winplan.clip()->setVisible(show);
    // Hiding also stops both idle cycles, and showing starts them again from frame 1.
    winplan.doWinplanAnimation(show);
    winplan.doWinX2Animation(show);
}

// --- Spinning ---------------------------------------------------------------------------------

void GameMediator::startSpinning() {
    showLine(false);
    later(prepareSpinTime, [this] {
        // The bounds are indices into START, 0 to 2 for its three sounds.
        const auto pick = platform::random::CurrentRandom::get().wholeNumber(0, Sounds::START.size() - 1);
        play(Sounds::START[static_cast<std::size_t>(pick)]);
        // Without reels there is nothing to turn, but the action below is still raised, so that
        // whoever waits for the start goes on.
        if (_spinController) {
            _spinController->startSpinning();
        }
        raise(A::START_SPINNING_DONE_ACTION);
    });
}

void GameMediator::stopSpinning(const common::models::StopSpinningModel& model) {
    stopReels(_spinController.get(), _stopSymbols, model);
}

void GameMediator::onSpinPhase(std::int32_t reel, const slot::spin::ISpinPhase& phase) {
    if (phase.description() == slot::spin::SpinPhaseDescription::ACCELERATING && reel == 0) {
        // Ends a roll that is still sounding before its channel is replaced; without the channel
        // it could no longer be stopped.
        stopRollLoop();
        _rollChannel = Sounds::get(Sounds::ROLL)->play(std::numeric_limits<int>::max());
        return;
    }
    if (phase.description() != slot::spin::SpinPhaseDescription::STOPPING) {
        return;
    }
    // The roll lasts until the last reel stops: with five reels, when reel 4 reports STOPPING.
    if (_slotStaticModel && reel == _slotStaticModel->numReels() - 1) {
        stopRollLoop();
    }
    play(Sounds::STOP);
    // The scatter sound plays on top of the stop sound. The range check keeps reel a valid index
    // into REELSTAR, which has one sound for each of the five reels.
    if (reel >= 0 && reel < Game::REELS && _stopSymbols.findOnReel(reel, Constants::SCATTER)) {
        play(Sounds::REELSTAR[index(reel)]);
    }
}

void GameMediator::stopRollLoop() {
    if (_rollChannel) {
        _rollChannel->stop();
        _rollChannel.reset();
    }
}

// --- Wins -------------------------------------------------------------------------------------

void GameMediator::dim() {
    // The flag makes a second call do nothing, and it tells presentLine whether an earlier win has
    // already dimmed the reels.
    if (_reelDimmerActive) {
        return;
    }
    _reelDimmerActive = true;
    for (std::int32_t reel = 0; reel < Game::REELS; ++reel) {
        const auto holder = _gui->holder(Game::reelDimmer, reel);
        holder->removeChildren();
        holder->addChild(ReelSymbols::create(symbol::OtherArt::REEL_DIMMER));
    }
}

void GameMediator::undim() {
    if (!_reelDimmerActive) {
        return;
    }
    _reelDimmerActive = false;
    for (std::int32_t reel = 0; reel < Game::REELS; ++reel) {
        _gui->holder(Game::reelDimmer, reel)->removeChildren();
    }
}

void GameMediator::presentLine(std::shared_ptr<common::models::LineWin> lineWin) {
    // Kept in a member because showLineWin runs later; stopBackgroundWinPresentation can empty it
    // in the meantime.
    _lineWin = std::move(lineWin);
    // Reels already dark need one wait before the line shows. Otherwise there are two, one before
    // the dimming and one after it.
    if (_reelDimmerActive) {
        later(preWinTime, [this] { showLineWin(); });
        return;
    }
    later(preWinTime, [this] {
        dim();
        later(preWinTime, [this] { showLineWin(); });
    });
}

void GameMediator::showLineWin() {
    // The win is gone if the presentation was stopped, and the layers are missing until
    // initSlotGame has built them.
    if (!_lineWin || !_borders) {
        return;
    }
    const std::int32_t symbol = _lineWin->winSymbol;
    const std::int32_t count = _lineWin->numberOfSymbols();
    // The joker, id 8, and ids out of range have no entry in WINS; the check guards the array
    // lookups below.
    const bool known = symbol >= 0 && symbol < Constants::NUM_WIN_SYMBOLS;
    if (!known) {
        logger()->severe("A line win of symbol " + std::to_string(symbol) +
                         " has no win clip, only its cells show");
    }
    const bool background = isBackgroundWin();
    if (!background) {
        setWinToPanel();
    }
    winplanRow(symbol, count);
    showLine(true, _lineWin->winLine);
    // Remembers the clip placed last, which alone reports the end of the line; it stays null when
    // no clip was made.
    MovieClipPtr last;
    for (const Cell& cell : lineCells(*_lineWin)) {
        platform::display::DisplayObjectPtr shown;
        if (known) {
            // A background win shows still symbols for a fixed time, while a first presentation
            // plays the win clips.
            if (background) {
                shown = ReelSymbols::create(ReelSymbols::STILLS[index(symbol)]);
            } else {
                last = newClip(ReelSymbols::WINS[index(symbol)]);
                shown = last;
            }
        }
        showCell(cell, _lineWin->winLine, shown);
    }
    // With no clip to report an end, because of the stills, an unknown symbol or a line without
    // visible cells, a timer closes the line instead.
    if (background || !last) {
        later(slowWinTime, [this] { endLine(); });
        return;
    }
    const double rate = frameRateFor(count);
    // A second pass starts the clips once all of them are placed, so that they begin together.
    for (const Cell& cell : lineCells(*_lineWin)) {
        const auto clip = std::dynamic_pointer_cast<MovieClip>(_winClips->getChild(cell.reel, cell.row));
        // One clip carries the callback; on all of them endLine would run once per cell and report
        // the win done several times.
        playOnce(clip, rate, false, clip == last ? std::function<void()>([this] { endLine(); }) : nullptr);
    }
    play(winSound(symbol, count));
}

void GameMediator::endLine() {
    clearWinDisplays();
    showLine(false);
    // Frame 1 is the plain row. A background scatter win also ends here, with no _lineWin set, and
    // so resets the scatter's row.
    winplanRow(_lineWin ? _lineWin->winSymbol : Constants::SCATTER, 1);
    // Emptied before presentationDone, which lets the next win in: a reset after it could throw
    // that win away.
    _lineWin.reset();
    presentationDone();
}

void GameMediator::presentScatter(std::shared_ptr<halvanelib::ScatterWinList> list) {
    _scatterWinList = std::move(list);
    // Dims at once, unlike presentLine, so a single wait is enough here.
    dim();
    later(preWinTime, [this] { showScatterWin(); });
}

void GameMediator::showScatterWin() {
    if (!_scatterWinList || !_borders) {
        return;
    }
    // A pay-table row counts one symbol a reel: more scatters, two on one reel, sound and light
    // the row of five, as the server pays them.
    const auto count = std::min(static_cast<std::int32_t>(_scatterWinList->scatterWin.size()), Game::REELS);
    std::vector<Cell> cells;
    for (const auto& win : _scatterWinList->scatterWin) {
        const Cell cell{win.reelId, win.reelFloor};
        // A cell outside the window gets no frame or clip but still counts towards the sound and
        // the row, as count comes from the whole list.
        if (inWindow(cell)) {
            cells.push_back(cell);
        } else {
            logger()->severe("A scatter outside the reel window is not shown: reel " +
                             std::to_string(cell.reel) + ", row " + std::to_string(cell.row));
        }
    }
    if (isBackgroundWin()) {
        winplanRow(Constants::SCATTER, count);
        for (const Cell& cell : cells) {
            // The still is the symbol that really stands in the cell. This may be the joker, so
            // the bound is NUM_SYMBOLS, which covers STILLS, and not NUM_WIN_SYMBOLS.
            const std::int32_t shown = _stopSymbols.getSymbol(cell.reel, cell.row);
            const bool still = shown >= 0 && shown < Constants::NUM_SYMBOLS;
            showCell(cell, YELLOW, still ? ReelSymbols::create(ReelSymbols::STILLS[index(shown)]) : nullptr);
        }
        later(slowWinTime, [this] { endLine(); });
        return;
    }
    play(winSound(Constants::SCATTER, count));
    setWinToPanel();
    const double rate = frameRateFor(count);
    // No line or pay-table row was lit on this path, so clearing the cells is enough and endLine
    // is not needed.
    const auto done = [this] {
        clearWinDisplays();
        presentationDone();
    };
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const auto clip = newClip(ReelSymbols::WINS[index(Constants::SCATTER)]);
        showCell(cells[i], YELLOW, clip);
        // Of three cells, the clip at i = 2 gets the callback and the first two get none, so the
        // win ends once.
        playOnce(clip, rate, false, i + 1 == cells.size() ? std::function<void()>(done) : nullptr);
    }
    // With no cell left to play a clip, a timer must end the win, or the chain would wait for
    // good.
    if (cells.empty()) {
        later(slowWinTime, done);
    }
}

void GameMediator::presentWinX2() {
    later(preWinTime, [this] {
        const auto& doubled = _gui->clip(Game::winX2);
        doubled->setVisible(true);
        auto& winplan = _gui->winplanClip();
        // In the background the doubled clip stands still at frame 1 beside the pay table's badge
        // for a fixed time; otherwise it plays once with sound, and its end closes the win.
        if (isBackgroundWin()) {
            doubled->gotoAndStop(1);
            winplan.playWinX2AnimationSlowWin(true);
            later(slowWinX2Time, [this] { endWinX2(); });
            return;
        }
        play(Sounds::WIN_X2);
        setWinToPanel();
        winplan.playWinX2AnimationSlowWin(false);
        playOnce(doubled, winX2FrameRate, false, [this] { endWinX2(); });
    });
}

void GameMediator::endWinX2() {
    _gui->clip(Game::winX2)->setVisible(false);
    // Unlike endLine, this also lifts the dimmers, so a line win that follows would take the
    // longer way through presentLine.
    undim();
    _gui->winplanClip().playWinX2AnimationSlowWin(false);
    presentationDone();
}

void GameMediator::stopBackgroundWinPresentation() {
    // Raising the number turns off clip ends wrapped by whileCurrent, and removing the tweens
    // cancels the waits. No presentationDone follows, because the chain is dropped and not
    // completed.
    ++*_generation;
    tweens().removeAllTweens(*tweenOwner());
    // Stops the doubled clip's player and resets the rows before the layers are emptied.
    resetHighlights();
    _gui->winplanClip().playWinX2AnimationSlowWin(false);
    showLine(false);
    clearWinDisplays();
    undim();
    _lineWin.reset();
    _scatterWinList.reset();
}

// --- The joker round --------------------------------------------------------------------------

void GameMediator::startJokerRound() {
    dim();
    raise(A::PROHIBIT_BACKGROUND_WIN);
    play(Sounds::INTRO);
    later(preWinTime, [this] {
        // Without layers the joker is not drawn, but the second timer below still closes the step.
        if (!_borders) {
            return;
        }
        clearJoker();
        const Cell centre{JOKER_START_REEL, JOKER_START_ROW};
        _borders->setChild(_borderMaker.createBorder(RED, symbolSet()->width(), symbolSet()->height()),
                           centre.reel, centre.row);
        const auto joker = newClip(symbol::JokerSymbol::JOKER_ANIMATION);
        _jokerClips->setChild(joker, centre.reel, centre.row);
        // No callback here: the length of the intro is set by the jokerStartTime timer and not by
        // the clip.
        playOnce(joker, winJokerFrameRate, false, nullptr);
    });
    // Counts from the same moment as the timer above, not from its end, so jokerStartTime includes
    // preWinTime.
    later(jokerStartTime, [this] {
        clearJoker();
        presentationDone();
    });
}

void GameMediator::moveJoker(const halvanelib::JokerRoundStep& step) {
    const std::int32_t id = step.jokerPositionId();
    const Cell target{step.reelId(), step.reelFloor()};
    std::string fault;
    Cell arrowCell = target;
    Cell jokerCell = target;
    // Checked before the lookup, as the id comes from the step and is used as an index into
    // jokerDirection.
    if (id < 0 || index(id) >= jokerDirection.size()) {
        fault = "position " + std::to_string(id) + " is not on the path";
    } else {
        const std::int32_t direction = jokerDirection[index(id)];
        // The target is the cell the joker moves to. The arrow stands on the right-hand or lower
        // cell of the move: going left to reel 2 it stands on reel 3, where the joker comes from,
        // and going right to reel 3 it stands on the target.
        arrowCell = direction == LEFT ? Cell{target.reel + 1, target.row}
                    : direction == UP ? Cell{target.reel, target.row + 1}
                                      : target;
        // The walking clip covers two cells and stands on the left or upper one: between reels 2
        // and 3 that is reel 2 in both directions.
        jokerCell = direction == RIGHT  ? Cell{target.reel - 1, target.row}
                    : direction == DOWN ? Cell{target.reel, target.row - 1}
                                        : target;
        // All three are tested, since a target inside the window can still have its neighbour
        // outside: a move right to reel 0 would put the joker on reel -1.
        if (!inWindow(target) || !inWindow(arrowCell) || !inWindow(jokerCell)) {
            fault = "the move to reel " + std::to_string(target.reel) + ", row " +
                    std::to_string(target.row) + " leaves the reel window";
        }
    }
    if (!fault.empty() || !_borders) {
        // The server's step cannot be shown; the round goes on with its wins.
        logger()->severe(JOKER_STEP_ERROR + (fault.empty() ? std::string("no reels") : fault));
        presentationDone();
        return;
    }
    if (logger()->isLoggable(logging::Level::FINE)) {
        logger()->fine("joker move " + std::to_string(id) + " to reel " + std::to_string(target.reel) +
                       ", row " + std::to_string(target.row));
    }
    later(preWinTime, [this, id, arrowCell, jokerCell] {
        // Position 0 is the first step of the path, so the walk sound starts there and later steps
        // leave it running.
        if (id == 0) {
            startWalkLoop();
        }
        play(Sounds::STEP);
        const std::int32_t direction = jokerDirection[index(id)];
        // The direction is the index, so this order has to match the values of LEFT, RIGHT, UP and
        // DOWN.
        static constexpr std::array<const char*, 4> arrows = {
            symbol::JokerSymbol::ARROW_LEFT, symbol::JokerSymbol::ARROW_RIGHT, symbol::JokerSymbol::ARROW_UP,
            symbol::JokerSymbol::ARROW_DOWN};
        _jokerArrows->setChild(newClip(arrows[index(direction)]), arrowCell.reel, arrowCell.row);
        later(jokerArrowTime, [this, direction, jokerCell] {
            // Removes the arrow and also the joker clip of the previous step, which is left in
            // place when it ends so that the joker stays visible until now.
            clearJoker();
            // Two clips serve four directions: they are drawn for right and down, and playing them
            // backwards gives left and up.
            const bool sideways = direction == LEFT || direction == RIGHT;
            const auto joker = newClip(sideways ? symbol::JokerSymbol::JOKER_ANIMATION_LEFT_RIGHT
                                                : symbol::JokerSymbol::JOKER_ANIMATION_UP_DOWN);
            _jokerClips->setChild(joker, jokerCell.reel, jokerCell.row);
            playOnce(joker, jokerRoundFrameRate, direction == LEFT || direction == UP,
                     [this] { presentationDone(); });
        });
    });
}

void GameMediator::startWalkLoop() {
    // Asked again before each pass, so the loop ends by itself with the pass during which the
    // joker round is over.
    if (!halvanelib::WinAnimationLogic::isJokerRoundWin()) {
        return;
    }
    _walkSubscription.clear();
    _walkChannel = Sounds::get(Sounds::WALK)->play();
    if (!_walkChannel) {
        return;
    }
    // The next pass starts from the completion event and not from a repeat count, which is what
    // lets the check above run in between.
    _walkSubscription.add(*_walkChannel, platform::sound::SoundChannel::SOUND_COMPLETE,
                          [this](const platform::events::EventPtr&) {
                              _walkSubscription.clear();
                              _walkChannel.reset();
                              startWalkLoop();
                          });
}

void GameMediator::finishJokerRound(const halvanelib::JokerFinished& finished) {
    if (finished.totalWin() <= 0) {
        // Nothing was won in the whole game: no dialog to show, and the chain must not wait.
        clearJoker();
        presentationDone();
        return;
    }
    // Copied out because finished is a reference that may be gone when the timer fires.
    const double totalWin = finished.totalWin();
    later(preJokerDoneTime, [this, totalWin] {
        play(Sounds::OUTRO);
        _youWonDialog = components::youwon::YouWonDialog::create(
            common::localization::BrivaneLocalization::translate(YOU_WON_HEADING),
            common::logic::BrivaneDenominationLogic::calculateDisplayValue(totalWin));
        // An empty clip takes the dialog's place, since the timer below needs a target to end the
        // round.
        if (!_youWonDialog) {
            _youWonDialog = std::make_shared<MovieClip>();
        }
        const auto holder = _gui->holder(Game::youWon);
        holder->addChild(_youWonDialog);
        _youWonDialog->gotoAndStop(1);
        ui::KinoletPlayer::playAtFrameRate(_youWonDialog, components::youwon::YouWonDialog::FRAME_RATE);
        // The timer hangs on the dialog, so removing the tweens of tweenOwner does not reach it;
        // whileCurrent keeps it from acting on an older presentation.
        tweens().delayedCall(_youWonDialog, youWonTime, whileCurrent([this] {
                                 ui::KinoletPlayer::stop(_youWonDialog);
                                 _gui->holder(Game::youWon)->removeChildren();
                                 _youWonDialog.reset();
                                 clearJoker();
                                 presentationDone();
                             }));
    });
}

void GameMediator::clearJoker() {
    // initSlotGame makes the layers together, so testing one stands for all three.
    if (!_borders) {
        return;
    }
    _jokerArrows->removeAllChildren();
    _borders->removeAllChildren();
    _jokerClips->removeAllChildren();
}

// --- Helpers ----------------------------------------------------------------------------------

std::vector<GameMediator::Cell> GameMediator::lineCells(const common::models::LineWin& win) const {
    std::vector<Cell> cells;
    const std::int32_t reels = _slotStaticModel ? _slotStaticModel->numReels() : Game::REELS;
    // Keeps the count within the reels, so that a negative or too large number from the win cannot
    // lead to a reel that does not exist.
    const std::int32_t count = std::clamp(win.numberOfSymbols(), 0, reels);
    for (std::int32_t k = 0; k < count; ++k) {
        // Three symbols on five reels are reels 0, 1, 2 from the left and 4, 3, 2 from the right.
        const std::int32_t reel = win.isFromLeft ? k : reels - 1 - k;
        // symbolPositions holds one row for each reel; a reel beyond its end is left out, so the
        // result can be shorter than count or empty.
        if (index(reel) >= win.symbolPositions.size()) {
            continue;
        }
        const Cell cell{reel, win.symbolPositions[index(reel)]};
        if (inWindow(cell)) {
            cells.push_back(cell);
        }
    }
    return cells;
}

bool GameMediator::inWindow(const Cell& cell) const {
    const std::int32_t rows =
        _slotStaticModel ? _slotStaticModel->numVisibleSymbols() : Constants::NUM_VISIBLE_SYMBOLS;
    // The smaller number counts, because the display layers have Game::REELS holders whatever the
    // model says. Before a model arrives the game's constants apply.
    const std::int32_t reels =
        _slotStaticModel ? std::min(_slotStaticModel->numReels(), Game::REELS) : Game::REELS;
    return cell.reel >= 0 && cell.reel < reels && cell.row >= 0 && cell.row < rows;
}

void GameMediator::showCell(const Cell& cell, std::int32_t color,
                            const platform::display::DisplayObjectPtr& win) {
    // Uses the layers unchecked, so callers test _borders first, as showLineWin and showScatterWin
    // do.
    _borders->setChild(_borderMaker.createBorder(color, symbolSet()->width(), symbolSet()->height()),
                       cell.reel, cell.row);
    // A null win leaves the cell with its frame alone.
    if (win) {
        _winClips->setChild(win, cell.reel, cell.row);
    }
}

void GameMediator::playOnce(const MovieClipPtr& clip, double rate, bool backwards,
                            std::function<void()> done) {
    // done is not called for a null clip, so a chain that depends on it must pass a real one.
    if (!clip) {
        return;
    }
    // Playing backwards starts from the last frame, playing forwards from the first.
    clip->gotoAndStop(backwards ? clip->totalFrames() : 1);
    utils::ArgumentsFunction end;
    // Without done the player gets an empty function. Otherwise the call is tied to the present
    // generation, so a clip that ends after a stop changes nothing.
    if (done) {
        end = [call = whileCurrent(std::move(done))](const utils::Arguments&) { call(); };
    }
    if (backwards) {
        ui::KinoletPlayer::playAtFrameRateReverse(clip, rate, std::move(end));
    } else {
        ui::KinoletPlayer::playAtFrameRate(clip, rate, std::move(end));
    }
}

void GameMediator::clearWinDisplays() {
    if (_borders) {
        _borders->removeAllChildren();
        _winClips->removeAllChildren();
    }
}

void GameMediator::winplanRow(std::int32_t symbol, int frame) {
    // Ids without a row are ignored, so callers may pass a win's symbol as it came.
    if (symbol >= 0 && index(symbol) < _winplanRows.size()) {
        _winplanRows[index(symbol)].setFrame(frame);
    }
}

const char* GameMediator::winSound(std::int32_t symbol, std::int32_t count) const {
    // Null stands for no sound, which play accepts.
    if (symbol < 0 || index(symbol) >= _winSounds.size() || _winSounds[index(symbol)].empty()) {
        return nullptr;
    }
    const auto& sounds = _winSounds[index(symbol)];
    for (const auto& [n, name] : sounds) {
        if (n == count) {
            return name;
        }
    }
    // A number without a sound of its own takes the first in the list: two melons play winMelon31.
    return sounds.front().second;
}

std::function<void()> GameMediator::whileCurrent(std::function<void()> call) {
    // Takes the number as it is now: a call wrapped at 4 runs while the counter is 4 and is
    // dropped once a stop has raised it to 5.
    return [this, generation = std::weak_ptr<std::uint64_t>(_generation), at = *_generation,
            call = std::move(call)] {
        // The counter is held weakly and tested first, because once it is gone the mediator may be
        // too, and reading _gui through this would then be invalid.
        const auto current = generation.lock();
        if (current && *current == at && _gui) {
            call();
        }
    };
}

void GameMediator::play(const char* sound) {
    if (sound) {
        Sounds::get(sound)->play();
    }
}

} // namespace halvane::view
