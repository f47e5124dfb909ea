/*
 * Turns the actions of a round into what the player sees and hears: spinning reels, lit lines, win
 * clips, the pay table and the bet markers. handleAction picks the step for an action, and
 * initSlotGame has to come before any win, since it builds the overlays and line sets that the win
 * steps use unchecked. A win is kept in a member while delays and clip ends carry it from step to
 * step, and its last step clears the displays and reports presentationDone. Replays in the
 * background take a shorter path, without badge pulse, joker change or win sound. The free-game
 * record decides at each spin start which reel graphic is set.
 */
#include "games/cindral/view/GameMediator.h"

#include "foundation/logging/Logger.h"
#include "games/cindral/action/CNDActionCreator.h"
#include "games/cindral/model/Constants.h"
#include "games/cindral/symbol/ReelSymbols.h"
#include "games/cindral/symbol/Sounds.h"
#include "games/cindral/symbol/Winplan.h"
#include "games/cindral/view/ReelSymbolGraphicSet.h"
#include "games/quellorylib/action/ActionCreator.h"
#include "mvc/online/mvc/client/interfaces/views/IViewsFactory.h"
#include "platform/random/CurrentRandom.h"
#include "platform/tween/CurrentTweenEngine.h"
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

#include <algorithm>
#include <limits>

namespace cindral::view {

namespace {

using A = common::actions::BrivaneActionCreator;
using Q = quellorylib::action::ActionCreator;
using model::Constants;
using platform::display::MovieClip;
using platform::display::MovieClipPtr;
using symbol::Game;
using symbol::ReelSymbols;
using symbol::Sounds;
using symbol::Winplan;

const std::shared_ptr<logging::Logger>& logger() {
    static const auto instance = logging::Logger::getLogger(GameMediator::LOGGER_NAME);
    return instance;
}

// Callers must rule out negative values first: -1 would become a huge index and slip past a test
// for less than zero.
std::size_t at(std::int32_t value) {
    return static_cast<std::size_t>(value);
}

// The pay-table element of each symbol id, by its index in Winplan::ELEMENTS.
constexpr std::array<std::size_t, Constants::NUM_SYMBOLS> ELEMENT_OF_SYMBOL = {0, 1, 1, 2, 3, 3, 4,
                                                                               4, 5, 5, 5, 6, 7};

// Ids 0, 1, 2, 11 and 12 are the symbols whose elements stand in Winplan::ELEMENTS_WITH_TWO. The
// list there and this test have to change together, or setWinTable leaves a two-symbol field
// unfilled.
bool showsTwo(std::int32_t symbol) {
    return symbol == Constants::TEUFEL || symbol == Constants::MELONE || symbol == Constants::PFLAUME ||
           symbol == Constants::NEUN || symbol == Constants::CND;
}

// The win sound by symbol and number of winning symbols (index count - 1); none where null.
const char* winSound(std::int32_t symbol, std::int32_t count) {
    using Row = std::array<const char*, 5>;
    // The column is the count minus 1. Four melons read fruitHigh[3], win04yes, while four oranges
    // read fruitLow[3], win04.
    static const Row fruitHigh = {nullptr, Sounds::win04, Sounds::win04, Sounds::win04yes, Sounds::win04yes};
    static const Row fruitLow = {nullptr, nullptr, Sounds::win04, Sounds::win04, Sounds::win04yes};
    static const Row aceKing = {nullptr, nullptr, Sounds::win05, Sounds::win05yes, Sounds::win05yes};
    static const Row cards = {nullptr, nullptr, Sounds::win05, Sounds::win05, Sounds::win05yes};
    static const Row nine = {nullptr, Sounds::win06, Sounds::win06, Sounds::win06, Sounds::win06yes};
    static const Row fire = {nullptr, Sounds::win08, Sounds::win08yes, Sounds::win08yes, Sounds::win08yes};
    // Ordered by symbol id, so a change to the ids in Constants has to be followed here.
    static const std::array<const Row*, Constants::NUM_SYMBOLS> rows = {
        &fruitHigh, &fruitHigh, &fruitHigh, &fruitLow, &fruitLow, &fruitLow, &aceKing,
        &aceKing,   &cards,     &cards,     &cards,    &nine,     &fire};
    // Tested before the casts below, as both values index fixed arrays without a further check.
    if (symbol < 0 || symbol >= Constants::NUM_SYMBOLS || count < 1 || count > 5) {
        return nullptr;
    }
    return (*rows[at(symbol)])[at(count - 1)];
}

// The clip a win of the symbol shows: the reel clip, or the scatter's win clip.
const char* winSymbolClass(std::int32_t symbol) {
    if (symbol == Constants::CND) {
        return ReelSymbols::reelWinSymbolCND;
    }
    return symbol >= 0 && symbol < Constants::CND ? ReelSymbols::SYMBOLS[at(symbol)] : "";
}

// The frames run against the count: 5 gives frame 2 and 2 gives frame 5. Frames of a clip start at
// 1, so 0 is free to mean that the count has no frame.
std::int32_t frameForCount(std::int32_t count) {
    switch (count) {
    case 5:
        return Winplan::FRAME_VALUE5;
    case 4:
        return Winplan::FRAME_VALUE4;
    case 3:
        return Winplan::FRAME_VALUE3;
    case 2:
        return Winplan::FRAME_VALUE2;
    default:
        return 0;
    }
}

// Null when the child is absent or is no text field, so callers test the result before they write.
std::shared_ptr<platform::display::TextField> textOf(const platform::display::DisplayObjectContainer& parent,
                                                     const std::string& name) {
    return std::dynamic_pointer_cast<platform::display::TextField>(parent.getChildByName(name));
}

} // namespace

GameMediator::GameMediator()
    : _jokerCounter(static_cast<std::int32_t>(
          platform::random::CurrentRandom::get().wholeNumber(0, NUMBER_DEVIL_EYE - 1))) {}

// Disarms the pick time-out here as well, for a view that is dropped without a call to destroy.
GameMediator::~GameMediator() {
    disarmPickTimeOut();
}

// Takes the graphic and prepares what does not depend on the slot model. A gui of another type
// leaves _gui null, and handleAction then passes every action to the base.
void GameMediator::setGuiInstance(const platform::ObjectPtr& gui) {
    _gui = std::dynamic_pointer_cast<Game>(gui);
    if (!_gui) {
        return;
    }
    const auto winplan = _gui->clip(Game::winplan);
    // Holds one entry per symbol id, not per element, so symbols that share an element share the
    // clip: ids 1 and 2 both point to elementMelon_Plum.
    _winplanElements.clear();
    for (std::int32_t id = 0; id < Constants::NUM_SYMBOLS; ++id) {
        auto element = std::dynamic_pointer_cast<MovieClip>(
            winplan->getChildByName(Winplan::ELEMENTS[ELEMENT_OF_SYMBOL[at(id)]]));
        // An empty clip fills the place of an element the art lacks. It keeps the list aligned
        // with the ids and lets the other methods use an entry without a null test.
        _winplanElements.push_back(element ? element : std::make_shared<MovieClip>());
    }
    _shellAnimationList.clear();
    resetElements();
    winplan->setVisible(false);
    _gui->text(Game::freeGamesText)->setVisible(false);
    using common::localization::BrivaneLocalization;
    if (auto text = textOf(*winplan, Winplan::txtHotgames)) {
        text->setText(BrivaneLocalization::translate("infoHotGames"));
    }
    if (auto text = textOf(*winplan, Winplan::txtSubstitution)) {
        text->setText(BrivaneLocalization::translate("infoSubstitution"));
    }
}

// Matches the action id against the ones this view handles and leaves the rest to the base. Where
// a branch casts the model and tests the result, a null or wrongly typed model drops the action
// silently; it does not reach the base.
void GameMediator::handleAction(const std::string& actionId, const platform::ObjectPtr& model,
                                const online::mvc::client::interfaces::actions::InjectedData* injectedData) {
    // True before a graphic is set and again after destroy, when the steps below would have
    // nothing to draw on.
    if (!_gui) {
        GameMediatorBase::handleAction(actionId, model, injectedData);
        return;
    }
    if (actionId == A::INIT_SLOT_GAME) {
        if (auto init = std::dynamic_pointer_cast<common::models::InitSlotGameModel>(model)) {
            initSlotGame(*init);
        }
    } else if (actionId == action::CNDActionCreator::SET_WINTABLE) {
        if (auto table = std::dynamic_pointer_cast<common::models::WinTable>(model)) {
            setWinTable(*table);
        }
    } else if (actionId == A::SHOW_WINPLAN_ACTION || actionId == A::HIDE_WINPLAN_ACTION) {
        // One branch serves both ids; the comparison yields true for show and false for hide.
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
    } else if (actionId == A::SET_BET_ACTION) {
        setBet(model);
    } else if (actionId == Q::SCATTER_WIN_X3) {
        if (auto scatter = std::dynamic_pointer_cast<common::models::ScatterWin>(model)) {
            presentScatter(std::move(scatter));
        }
    } else if (actionId == A::STOP_BACKGROUND_WIN_PRESENTATION_ACTION) {
        stopBackgroundWinPresentation();
    } else if (actionId == Q::FREE_GAME_OCCURED) {
        // The cast is not tested here, so startPickAFire receives null for a model of another
        // type.
        startPickAFire(std::dynamic_pointer_cast<quellorylib::model::FreeGameCountInfo>(model));
    } else if (actionId == Q::FREE_GAMES_WON) {
        freeGamesWon(model);
    } else if (actionId == Q::ENTER_FREE_GAME) {
        enterFreeGame(model);
    } else if (actionId == Q::LEAVE_LAST_FREE_GAME) {
        leaveLastFreeGame(model);
    } else if (actionId == Q::NO_WINLINE_OCCURED) {
        noWinLine();
    } else {
        GameMediatorBase::handleAction(actionId, model, injectedData);
    }
}

// Stops what could still call back into the view, then releases the members those callbacks use.
// Resetting _gui also closes handleAction to late actions.
void GameMediator::destroy() {
    disarmPickTimeOut();
    platform::tween::CurrentTweenEngine::get().removeAllTweens(*tweenOwner());
    for (auto* channel : {&_loopChannel, &_bonusSoundChannel}) {
        // A channel is null while its sound is not held, so both are tested before they are
        // stopped.
        if (*channel) {
            (*channel)->stop();
            channel->reset();
        }
    }
    _fireTaps.clear();
    _shellStartAnimation = false;
    for (const auto& clip : _shellAnimationList) {
        // The clips are stopped through the player that runs them, while the list still holds
        // them.
        ui::KinoletPlayer::stop(clip);
    }
    _bonusGamesHelp.reset();
    _spinController.reset();
    _gui.reset();
    GameMediatorBase::destroy();
}

// ---------------------------------------------------------------------------------------------
// Reels, pay table and bet

void GameMediator::initSlotGame(const common::models::InitSlotGameModel& model) {
    // Without the configuration or the starting reel result nothing is built, and the view stays
    // as it was.
    if (!model.slotStaticModel || !model.reelGameResult) {
        return;
    }
    _slotStaticModel = model.slotStaticModel;
    _reelGraphics.clear();
    std::vector<std::shared_ptr<slot::spin::IReelGraphic>> graphics;
    // Bounded by the configuration and by the holders in the art: three configured reels give
    // three graphics, and a sixth reel would get none.
    for (std::int32_t reel = 0; reel < _slotStaticModel->numReels() && reel < Game::REELS; ++reel) {
        auto graphic = std::make_shared<slot::spin::BasicReelGraphic>();
        const auto holder = _gui->holder(Game::reel, reel);
        holder->addChild(graphic->displayObject());
        holder->setVisible(true);
        // The same graphic goes into two lists: this one keeps the concrete type that
        // setFreeSpinGraphic initialises, the other passes it to the controller by its interface.
        _reelGraphics.push_back(graphic);
        graphics.push_back(graphic);
    }
    _spinController = std::make_unique<slot::spin::SpinController>(
        std::make_shared<slot::spin::ReelController>(*model.reelGameResult), graphics,
        slot::spin::RunUpSpinFunctionFactory::createSet(spinDistances, acceleratingTime, holdingTime,
                                                        swingingTime, swingValue),
        [this] { raise(A::SPINNING_DONE_ACTION); },
        [this](std::int32_t reel, const slot::spin::ISpinPhase& phase) { onSpinPhase(reel, phase); });
    // Has to stand between the controller and the overlays. It refreshes the controller's graphic,
    // and it measures the cell whose width and height the code below passes on.
    setFreeSpinGraphic(false);
    const auto holders = [this](const std::array<const char*, Game::REELS>& names) {
        std::vector<platform::display::DisplayObjectContainerPtr> found;
        for (int reel = 0; reel < Game::REELS; ++reel) {
            found.push_back(_gui->holder(names, reel));
        }
        return found;
    };
    const auto cellOverlay = [this, &holders](const std::array<const char*, Game::REELS>& names) {
        return std::make_shared<slot::animation::BasicDisplayAdapter>(holders(names), _cellHeight,
                                                                      _slotStaticModel->numVisibleSymbols());
    };
    // Uses the reel holders themselves, so its pictures lie in the same containers as the reel
    // graphics, while the three overlays after it have holders of their own.
    _spinAnimations =
        std::make_shared<slot::animation::LineWinDisplayAdapter>(holders(Game::reel), _cellHeight);
    _winBorder = cellOverlay(Game::reelWinBorder);
    _fireAnimation = cellOverlay(Game::reelFreeWin);
    _winAnimations = cellOverlay(Game::reelWin);
    addWinCellWindow(_winAnimations);
    buildLines();
    // Comes after the cell size is known, because the help is placed half a cell in from the line
    // holder's origin.
    if (showHelpEnabled()) {
        initPaylineHelp(_gui->holder(Game::winLinesPlaceHolder), _cellWidth / 2,
                        _cellHeight / 2 + PAYLINE_HELP_OFFSET_Y);
        prepareBonusGamesHelp();
    }
}

// Builds two line sets on one shared layout, so that a lit line falls exactly on its background
// line. It needs the cell size from setFreeSpinGraphic.
void GameMediator::buildLines() {
    auto layout = slot::line::LineVerticalOffsetLayoutFactory(
                      _slotStaticModel->numVisibleSymbols(), LINE_STRIDE_X, LINE_STRIDE_Y, LINE_ENDING_LENGTH,
                      LINE_OFFSET_Y, LINE_STRAIGHT_ENDING)
                      .create(_slotStaticModel->winLines());
    _winLineSet = std::make_shared<halvanelib::winlines::LineSetGraphicGradientHalvane>();
    _backgroundLineSet = std::make_shared<halvanelib::winlines::LineSetGraphicGradientHalvane>();
    for (const auto& set : {_winLineSet, _backgroundLineSet}) {
        set->setLayout(layout);
        // Half a cell right and down moves the layout's origin from the corner of a cell to its
        // middle.
        set->displayObject()->setX(_cellWidth / 2);
        set->displayObject()->setY(_cellHeight / 2);
    }
    _gui->holder(Game::winLinesPlaceHolder)->addChild(_winLineSet->displayObject());
    const auto background = _gui->holder(Game::winLinesBackgroundPlaceHolder);
    background->addChild(_backgroundLineSet->displayObject());
    slot::line::LineGraphic::showLine(*_backgroundLineSet, true, -1);
    // Cached after the lines have been shown, since a later change to them would force the bitmap
    // to be drawn again.
    background->setCacheAsBitmap(true);
    // The upper set starts dark; a win or a new pay table lights it.
    showWinLine(false);
}

// Rebuilds the symbol graphics of all reels and measures the cell again. The recorded flag is what
// startSpinning compares, so the rebuild happens when a series begins or ends and not at every
// spin.
void GameMediator::setFreeSpinGraphic(bool active) {
    _freeSpinGraphicActive = active;
    const auto backgroundClass = ReelSymbols::graphic(ReelSymbols::backgroundNormal);
    const auto symbols = std::make_shared<ReelSymbolGraphicSet>(backgroundClass);
    _cellWidth = symbols->width();
    _cellHeight = symbols->height();
    _reelBackgrounds.clear();
    for (const auto& graphic : _reelGraphics) {
        graphic->init(symbols, _slotStaticModel->numVisibleSymbols());
        // One background per reel is enough, because a line win covers at most one cell of a reel.
        _reelBackgrounds.push_back(backgroundClass());
    }
    // The reel graphics have just been given new symbols, so the controller has to draw its
    // current position again.
    if (_spinController) {
        _spinController->updateGraphic();
    }
}

// Writes the wins of the current bet into the fields of each symbol's element. Symbols with a
// common element write to the same fields in turn, so the value of the highest id stays, such as
// that of id 2 for melon and plum.
void GameMediator::setWinTable(const common::models::WinTable& table) {
    for (std::int32_t id = 0; id < Constants::NUM_SYMBOLS; ++id) {
        const auto& element = _winplanElements[at(id)];
        // Count 3 writes to VALUES[1], which is value3, from symbolWins[id][2]: the fields start
        // at two symbols, the table at one.
        for (std::int32_t count = showsTwo(id) ? 2 : 3; count <= 5; ++count) {
            const auto text = textOf(*element, Winplan::VALUES[at(count - 2)]);
            if (!text) {
                continue;
            }
            // A win the table lacks empties its field, so no amount of an earlier bet stays on
            // show.
            const bool known =
                at(id) < table.symbolWins.size() && at(count - 1) < table.symbolWins[at(id)].size();
            text->setText(known ? common::logic::BrivaneDenominationLogic::calculateDisplayValue(
                                      table.symbolWins[at(id)][at(count - 1)])
                                : std::string());
        }
    }
    showWinLine(true, -1);
}

void GameMediator::setBet(const platform::ObjectPtr& model) {
    const auto bet = std::dynamic_pointer_cast<common::models::Bet>(model);
    if (!bet) {
        return;
    }
    // With a single valid bet there is no range to travel: the markers stay at its start.
    const double offset =
        bet->maxIndex > 0 ? BET_MARKER_TRAVEL * bet->index / static_cast<double>(bet->maxIndex) : 0;
    // Each marker gets its own tween, as addTween takes it by move. A marker without the sliding
    // child is skipped and the other still moves.
    for (const char* name : {Game::betLeft, Game::betRight}) {
        const auto range = _gui->clip(name)->getChildByName(symbol::WinplanBet::betRange);
        if (!range) {
            continue;
        }
        platform::tween::Tween slide;
        // With maxIndex 4, index 0 rests at BET_MARKER_START, index 2 lies half of
        // BET_MARKER_TRAVEL lower in x, and index 4 the whole of it.
        slide.to = {{"x", BET_MARKER_START - offset}};
        slide.time = betValueChangeTime;
        slide.transition = platform::tween::Easing::linear;
        platform::tween::CurrentTweenEngine::get().addTween(range, std::move(slide));
    }
}

// Clears the last win's line, sets the reel graphic for the coming game and starts the reels after
// a short delay. The graphic is changed here, before the delay, while the reels are not yet
// started.
void GameMediator::startSpinning() {
    showWinLine(false);
    deactivatePaylineHelp();
    if (_freeGameInfo) {
        // setFreeSpinGraphic reads the slot model without a test, so the switch waits until there
        // is one.
        if (!_freeSpinGraphicActive && _slotStaticModel) {
            setFreeSpinGraphic(true);
        }
        // Refreshed at every spin of a series, not only at the one that switches the graphic.
        updateFreeGamesText();
    } else if (_freeSpinGraphicActive) {
        setFreeSpinGraphic(false);
        _gui->text(Game::freeGamesText)->setVisible(false);
    }
    later(prepareSpinTime, [this] {
        Sounds::get(Sounds::reelStart)->play();
        if (_spinController) {
            _spinController->startSpinning();
        }
        // Raised even without a controller, so that whoever waits for the start gets an answer.
        raise(A::START_SPINNING_DONE_ACTION);
    });
}

void GameMediator::stopSpinning(const common::models::StopSpinningModel& model) {
    // _stopSymbols goes along because morphJokers later looks there for jokers on the winning
    // cells.
    stopReels(_spinController.get(), _stopSymbols, model);
}

// Runs one loop sound for all reels: it begins when reel 0 accelerates and ends when the last reel
// begins to stop. The stop sound plays once per reel.
void GameMediator::onSpinPhase(std::int32_t reel, const slot::spin::ISpinPhase& phase) {
    const auto description = phase.description();
    if (reel == 0 && description == slot::spin::SpinPhaseDescription::ACCELERATING) {
        if (_loopChannel) {
            // A loop still held is stopped first; overwriting its channel would leave it playing
            // with no way to reach it.
            _loopChannel->stop();
        }
        // The largest possible repeat count makes the sound run until its channel is stopped.
        _loopChannel = Sounds::get(Sounds::reelLoop)->play(std::numeric_limits<int>::max());
    } else if (description == slot::spin::SpinPhaseDescription::STOPPING) {
        if (reel == static_cast<std::int32_t>(_reelGraphics.size()) - 1 && _loopChannel) {
            _loopChannel->stop();
            _loopChannel.reset();
        }
        Sounds::get(Sounds::reelStop)->play();
    }
}

// ---------------------------------------------------------------------------------------------
// Payline and scatter wins

void GameMediator::presentLine(std::shared_ptr<common::models::LineWin> lineWin) {
    // Kept in the member because the steps that follow run after this call has returned and read
    // the win from there.
    _lineWin = std::move(lineWin);
    later(preWinTime, [this] {
        // Asked after the delay, so what counts is the state at that moment and not the one when
        // the action arrived.
        if (isBackgroundWin()) {
            showLineWin();
        } else {
            pulseWinX3([this] { morphJokers(); });
        }
    });
}

// Changes each joker in the line into the winning symbol before the win is shown. Several changes
// may run at once, but only the end of the last one started leads on to showLineWin.
void GameMediator::morphJokers() {
    // Cleared first, since a clip left from an earlier win would make the test at the end wait for
    // a change that never started.
    _lastAnimation.reset();
    const std::int32_t symbol = _lineWin->winSymbol;
    // In a win of the jokers themselves there is nothing to change into.
    if (symbol != Constants::TEUFEL) {
        // The cells of a line win are marked from the leftmost reel.
        for (std::int32_t reel = 0; reel < _lineWin->numberOfSymbols() && reel < Game::REELS &&
                                    at(reel) < _lineWin->symbolPositions.size();
             ++reel) {
            const std::int32_t floor = _lineWin->symbolPositions[at(reel)];
            // A negative row means the reel has no winning cell and must be ruled out before the
            // symbol is looked up.
            if (floor < 0 || _stopSymbols.getSymbol(reel, floor) != Constants::TEUFEL) {
                continue;
            }
            Sounds::get(Sounds::jokerBlend)->play();
            // The winning symbol goes into the reel holder first and the joker's clip into the
            // overlay, so the symbol is already there when the joker's clip is removed.
            _spinAnimations->setChild(newClip(winSymbolClass(symbol)), reel, floor);
            auto morph = newClip(ReelSymbols::ReelWinSymbol_Devil);
            _winAnimations->setChild(morph, reel, floor);
            _lastAnimation = morph;
            ui::KinoletPlayer::play(morph, ReelSymbols::blendJokerFrameRate, 0,
                                    [done = whileAlive([this, morph] {
                                         // With jokers on reels 1 and 3, _lastAnimation is the
                                         // clip of reel 3. The end of reel 1's clip returns here,
                                         // which keeps showLineWin from running twice.
                                         if (morph != _lastAnimation) {
                                             return;
                                         }
                                         _winAnimations->removeAllChildren();
                                         showLineWin();
                                     })](const utils::Arguments&) { done(); });
        }
    }
    // No joker was found, so no clip end will come and the win has to be shown at once.
    if (!_lastAnimation) {
        showLineWin();
    }
}

// Lights the line, frames and animates its cells and highlights the pay-table value. A timer ends
// the win, not the clips, so it ends even when no cell could be shown.
void GameMediator::showLineWin() {
    setWinToPanel();
    const std::int32_t symbol = _lineWin->winSymbol;
    showWinLine(true, _lineWin->winLine);
    std::int32_t count = 0;
    for (std::int32_t reel = 0; reel < _lineWin->numberOfSymbols() && reel < Game::REELS &&
                                at(reel) < _lineWin->symbolPositions.size();
         ++reel) {
        const std::int32_t floor = _lineWin->symbolPositions[at(reel)];
        // A cell outside the window is left out, and the remaining cells are still shown.
        if (!inReelWindow({reel, floor})) {
            continue;
        }
        ++count;
        _winBorder->setChild(_winlineBorder.createBorder(_lineWin->winLine,
                                                         static_cast<std::int32_t>(_cellWidth),
                                                         static_cast<std::int32_t>(_cellHeight)),
                             reel, floor);
        // The plain background covers the stopped symbol, which would otherwise show behind the
        // clip that plays over it.
        if (at(reel) < _reelBackgrounds.size()) {
            _spinAnimations->setChild(_reelBackgrounds[at(reel)], reel, floor);
        }
        auto clip = newClip(winSymbolClass(symbol));
        _winAnimations->setChild(clip, reel, floor);
        clip->play();
    }
    setElementFrame(symbol, _lineWin->numberOfSymbols());
    if (!isBackgroundWin()) {
        playWinSound(symbol, _lineWin->numberOfSymbols());
    }
    later(isBackgroundWin() ? slowWinTime : winTime, [this] { endLineWin(); });
}

// The win's symbol is read before the win is released, and the report comes last: it may bring on
// the next win, which must find the displays and _lineWin cleared.
void GameMediator::endLineWin() {
    clearWinDisplays();
    if (_lineWin) {
        setElementFrame(_lineWin->winSymbol, 0);
    }
    showWinLine(false);
    _lineWin.reset();
    presentationDone();
}

void GameMediator::presentScatter(std::shared_ptr<common::models::ScatterWin> scatterWin) {
    _scatterWinX2 = std::move(scatterWin);
    later(preWinTime, [this] {
        if (isBackgroundWin()) {
            showScatterWin();
        } else {
            pulseWinX3([this] { showScatterWin(); });
        }
    });
}

// Shows all scatter cells together. Outside a replay the clip of the last cell ends the win; in a
// replay a single delay does.
void GameMediator::showScatterWin() {
    const bool background = isBackgroundWin();
    const auto count = static_cast<std::int32_t>(_scatterWinX2->symbolPositions.size());
    // More fires than a reel set can line up win as five do: they sound and light the row of five.
    const std::int32_t paidCount = std::min(count, Game::REELS);
    if (!background) {
        playWinSound(Constants::CND, paidCount);
    }
    setWinToPanel();
    std::vector<slot::model::SymbolPos> cells;
    // Filtered before the loop that starts the clips, so that the last entry is a cell really
    // shown. If the last scatter were outside the window, no clip would end the win.
    for (const auto& cell : _scatterWinX2->symbolPositions) {
        if (inReelWindow(cell)) {
            cells.push_back(cell);
        } else {
            logger()->severe("A scatter outside the reel window is not shown: reel " +
                             std::to_string(cell.reel) + ", row " + std::to_string(cell.floor));
        }
    }
    const auto end = whileAlive([this] { endScatterWin(); });
    for (std::size_t index = 0; index < cells.size(); ++index) {
        const auto& cell = cells[index];
        const bool last = index + 1 == cells.size();
        auto clip = newClip(ReelSymbols::reelWinSymbolCND);
        clip->gotoAndStop(1);
        _winAnimations->setChildAt(clip, cell);
        _winBorder->setChildAt(_winlineBorder.createBorder(YELLOW, static_cast<std::int32_t>(_cellWidth),
                                                           static_cast<std::int32_t>(_cellHeight)),
                               cell);
        if (background) {
            // Tested once per cell but true once, so a replay with several scatters still ends a
            // single time.
            if (last) {
                later(slowWinTime, end);
            }
        } else {
            ui::KinoletPlayer::play(clip, ReelSymbols::WIN_SCATTER_FRAME_RATE, 0,
                                    [end, last](const utils::Arguments&) {
                                        if (last) {
                                            end();
                                        }
                                    });
        }
    }
    // Seven scatters are counted as five and light frame 2; frameForCount(7) would give 0 and
    // light nothing.
    setElementFrame(Constants::CND, paidCount);
    // With no cell there is neither a clip nor a delay to end the win, and the round would wait
    // for it without end.
    if (cells.empty()) {
        endScatterWin();
    }
}

// Rows count from 0, so with three visible symbols row 3 is already outside. Without a slot model
// no cell counts as inside.
bool GameMediator::inReelWindow(const slot::model::SymbolPos& cell) const {
    return _slotStaticModel && cell.reel >= 0 && cell.reel < Game::REELS && cell.floor >= 0 &&
           cell.floor < _slotStaticModel->numVisibleSymbols();
}

// Releases the win before the report, for the same reason as endLineWin.
void GameMediator::endScatterWin() {
    _winAnimations->removeAllChildren();
    setElementFrame(Constants::CND, 0);
    _winBorder->removeAllChildren();
    _scatterWinX2.reset();
    presentationDone();
}

// Breaks a replay off at any point. The tweens go first, so that none acts on the displays once
// they are cleared. Unlike endLineWin it does not report presentationDone.
void GameMediator::stopBackgroundWinPresentation() {
    platform::tween::CurrentTweenEngine::get().removeAllTweens(*tweenOwner());
    resetElements();
    showWinLine(false);
    clearWinDisplays();
    _lineWin.reset();
}

// Lets the badge grow and shrink once and then calls the given step. Outside a series, or with no
// badge in the holder, the step runs at once, so callers need no test of their own.
void GameMediator::pulseWinX3(std::function<void()> then) {
    const auto holder = _gui->holder(Game::winX3Animation);
    if (!_freeGameInfo || holder->numChildren() == 0) {
        then();
        return;
    }
    Sounds::get(Sounds::winX3)->play();
    const auto badge = holder->getChildAt(0);
    // The scale is noted before the tween so that the badge returns to its own size: with a scale
    // of 0.5 it grows to 0.5 times BADGE_PULSE_SCALE and ends at 0.5 again.
    const double scaleX = badge->scaleX();
    const double scaleY = badge->scaleY();
    platform::tween::Tween grow;
    grow.to = {{"scaleX", scaleX * BADGE_PULSE_SCALE}, {"scaleY", scaleY * BADGE_PULSE_SCALE}};
    grow.time = BADGE_PULSE_TIME;
    // The second tween is made only when the first is complete, because both move the same two
    // properties.
    grow.onComplete = whileAlive([badge, scaleX, scaleY, then = whileAlive(std::move(then))] {
        platform::tween::Tween shrink;
        shrink.to = {{"scaleX", scaleX}, {"scaleY", scaleY}};
        shrink.time = BADGE_PULSE_TIME;
        shrink.onComplete = then;
        platform::tween::CurrentTweenEngine::get().addTween(badge, std::move(shrink));
    });
    platform::tween::CurrentTweenEngine::get().addTween(badge, std::move(grow));
}

void GameMediator::playWinSound(std::int32_t symbol, std::int32_t count) {
    // Null means that the table has no sound for this win, such as a single symbol, and the win
    // stays silent.
    if (const char* sound = winSound(symbol, count)) {
        Sounds::get(sound)->play();
    }
}

// Count 0 sets the element back to its ready frame; a count without a frame leaves it.
void GameMediator::setElementFrame(std::int32_t symbol, std::int32_t count) {
    // Checked here because callers pass the win's symbol on as it came, also an id outside the
    // table.
    if (symbol < 0 || at(symbol) >= _winplanElements.size()) {
        return;
    }
    // Count 0 gives frame 1 and count 4 gives frame 3. Count 1 has no frame, gives 0 and leaves
    // the element where it stands.
    const std::int32_t frame = count == 0 ? Winplan::FRAME_READY : frameForCount(count);
    if (frame != 0) {
        _winplanElements[at(symbol)]->gotoAndStop(frame);
    }
}

void GameMediator::resetElements() {
    Winplan::stopElement(_winplanElements);
}

void GameMediator::showWinLine(bool on, std::int32_t line) {
    // The set exists only after buildLines, and a spin start or a stopped replay may call this
    // earlier.
    if (_winLineSet) {
        slot::line::LineGraphic::showLine(*_winLineSet, on, line);
    }
}

void GameMediator::clearWinDisplays() {
    for (const auto& overlay :
         std::initializer_list<std::shared_ptr<slot::animation::IReelWindowDisplayAdapter>>{
             _winBorder, _winAnimations, _spinAnimations}) {
        // Null until initSlotGame has built the overlays.
        if (overlay) {
            overlay->removeAllChildren();
        }
    }
}

// ---------------------------------------------------------------------------------------------
// Shared

MovieClipPtr GameMediator::newClip(const char* className) const {
    // The art may hand out something other than a movie clip. The empty clip returned then spares
    // callers a null test before they play or place it.
    if (auto clip = std::dynamic_pointer_cast<MovieClip>(ReelSymbols::graphic(className)())) {
        return clip;
    }
    return std::make_shared<MovieClip>();
}

} // namespace cindral::view
