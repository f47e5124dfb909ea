/*
 * Presents a round's wins one payline at a time as a chain of actions. WIN_PRESENTATION_ACTION
 * stores the round's injected data and asks for a reset; when the reset is reported done, the
 * iteration starts, and each PRESENTATION_DONE moves it to the next win until the end is
 * announced. A background presentation runs the same chain but starts over at its end. Skipping
 * drives the chain in a loop without showing anything, so the win total comes out the same.
 * _state, currentWinIndex and _partialWin carry the progress between actions, and STATE_DONE means
 * that nothing is running.
 */
#include "slotgame/common/logic/BrivaneWinAnimationLogic.h"

#include "foundation/logging/Logger.h"
#include "mvc/games/common/mvc/actions/CommonActionsCreator.h"
#include "mvc/games/common/mvc/logic/CommonLogicCreator.h"
#include "mvc/games/common/mvc/logic/LogicActions.h"
#include "mvc/games/common/mvc/models/CommonGameStateModel.h"
#include "mvc/games/common/mvc/models/CommonMeterModel.h"
#include "session/client/interfaces/game/model/PrimaryWagerResponseModel.h"
#include "slotcommon/games/slot/common/actions/SlotCommonActionsCreator.h"
#include "slotcommon/games/slot/common/logic/SlotCommonLogicCreator.h"
#include "slotcommon/games/slot/common/logic/imp/SlotLogicSupport.h"
#include "slotcommon/games/slot/common/logic/imp/types/SlotCommonGameType.h"
#include "slotcommon/games/slot/common/logic/imp/xmlModels/BonusWonCombo.h"
#include "slotcommon/games/slot/common/logic/imp/xmlModels/BonusWonComboList.h"
#include "slotcommon/games/slot/common/logic/imp/xmlModels/PaylineWonCombo.h"
#include "slotcommon/games/slot/common/logic/imp/xmlModels/PaylineWonComboList.h"
#include "slotcommon/games/slot/common/logic/imp/xmlModels/SlotGameOutcome.h"
#include "slotgame/common/actions/BrivaneActionCreator.h"
#include "slotgame/common/models/ReelGameResultRef.h"

#include <algorithm>

namespace common::logic {

using games::common::mvc::actions::CommonActionsCreator;
using games::slot::common::actions::SlotCommonActionsCreator;
using games::slot::common::logic::SlotCommonLogicCreator;
using A = common::actions::BrivaneActionCreator;
namespace imp = games::slot::common::logic::imp;
namespace xml = games::slot::common::logic::imp::xmlmodels;

namespace {

std::shared_ptr<logging::Logger> logger() {
    return logging::Logger::getLogger("net.lumora.online.brivane.common.logic.BrivaneWinAnimationLogic");
}

// A list's count member, limited to the items present; an absent list counts 0.
template <typename Items> std::int32_t presentCount(std::int32_t count, const std::optional<Items>& items) {
    // The stated count and the list may disagree, and the smaller one wins: a count of 5 with 3
    // items gives 3, and a count of -1 gives 0. Indexes below the result are therefore valid.
    const auto present = items ? static_cast<std::int32_t>(items->size()) : 0;
    return std::max(0, std::min(count, present));
}

// The whole number that a text holds entirely; none for anything else.
std::optional<std::int32_t> wholeNumber(const std::string& text) {
    // Nine digits give at most 999999999, which fits an int32, so stoi cannot throw. "007" gives
    // 7, while "-1", "3a" and the empty text give none.
    if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos || text.size() > 9) {
        return std::nullopt;
    }
    return std::stoi(text);
}

} // namespace

BrivaneWinAnimationLogic::BrivaneWinAnimationLogic(
    online::mvc::client::interfaces::logic::ILogicFactory* logicFactory)
    : LogicBase(logicFactory) {}

void BrivaneWinAnimationLogic::handleAction(
    const std::string& actionId, const platform::ObjectPtr& model,
    const online::mvc::client::interfaces::actions::InjectedData* injectedData) {
    if (actionId == CommonActionsCreator::WIN_PRESENTATION_ACTION) {
        auto state = imp::injectedValue<platform::Text>(
            injectedData,
            games::common::mvc::logic::CommonLogicCreator::GAME_STATE_LOGIC_GAME_STATE_PROPERY_ID);
        // A presentation may only start while a primary game is under way; a missing state is
        // refused like a wrong one.
        if (!state ||
            state->value() != games::common::mvc::models::CommonGameStateModel::PRIMARY_GAME_STARTED) {
            logger()->warning(PRESENTATION_IGNORED);
            return;
        }
        // The later actions of the chain work from this stored step, so it must be taken before
        // the reset sets the chain going.
        takeStep(injectedData);
        auto wager =
            std::dynamic_pointer_cast<::client::interfaces::game::model::PrimaryWagerResponseModel>(model);
        _gameId = wager ? wager->gameId() : std::string();
        resetWinPresentation(false);
    } else if (actionId == A::RESET_WIN_PRESENTATION_DONE) {
        showWins();
    } else if (actionId == A::PRESENTATION_DONE) {
        // During a skip the loop in activateSkipWin moves the chain itself, and a step from here
        // would jump over a win. After STATE_DONE, a late report must not start anything again.
        if (!skipWinActive() && _state != STATE_DONE) {
            nextWin();
        }
    } else if (actionId == A::UPDATE_WIN_METER) {
        if (presenting()) {
            setPartialWinToWinMeter();
        }
    } else if (actionId == A::ENABLE_SKIP_WIN) {
        if (presenting()) {
            raise(A::ALLOW_SKIP_WIN, std::make_shared<platform::Flag>(true));
        }
    } else if (actionId == A::START_BACKGROUND_WIN_PRESENTATION_ACTION) {
        resetWinPresentation(true);
    } else if (actionId == A::STOP_BACKGROUND_WIN_PRESENTATION_ACTION) {
        // Set before the abort, so that a PRESENTATION_DONE that follows the abort is ignored.
        _state = STATE_DONE;
        abortCurrentWinPresentation();
    } else if (actionId == SlotCommonActionsCreator::START_FREE_GAMES_ACTION) {
        // The free games bring their own outcome and configuration, so the stored step is renewed
        // before the answer goes out.
        takeStep(injectedData);
        startFreeGame();
    } else if (actionId == SlotCommonActionsCreator::END_FREE_GAMES_ACTION) {
        endLastFreeGame();
    } else if (actionId == A::START_STATE_UPDATE) {
        startStateUpdate();
    } else if (actionId == A::SET_GAME_STATE_ACTION) {
        _gameState = model;
    } else if (actionId == A::ACTIVATE_SKIP_WIN) {
        activateSkipWin();
    }
}

void BrivaneWinAnimationLogic::destroy() {
    _outcome.reset();
    _gameConfig.reset();
    reelGameResult.reset();
    _gameState.reset();
    // The loop in activateSkipWin holds its own pointer to this flag. Clearing the value, not just
    // releasing the pointer, is what ends that loop when the logic is destroyed in the middle of
    // it.
    if (_skipWin) {
        *_skipWin = false;
        _skipWin.reset();
    }
    LogicBase::destroy();
}

// Replaces all three values together, so none is left over from an earlier round. A value that was
// not injected becomes null, which the methods below check for.
void BrivaneWinAnimationLogic::takeStep(
    const online::mvc::client::interfaces::actions::InjectedData* injectedData) {
    _outcome = imp::injectedValue<xml::SlotGameOutcome>(
        injectedData, SlotCommonLogicCreator::SLOT_STATE_LOGIC_SLOT_OUTCOME_PROPERY_ID);
    _gameConfig = imp::injectedValue<imp::models::SlotCommonConfigModel>(
        injectedData, SlotCommonLogicCreator::SLOT_STATE_LOGIC_SLOT_CONFIG_PROPERY_ID);
    auto result =
        imp::injectedValue<models::ReelGameResultRef>(injectedData, A::REEL_GAME_RESULT_PROPERTY_ID);
    reelGameResult = result ? result->reelGameResult : nullptr;
}

bool BrivaneWinAnimationLogic::presenting() const {
    // True only for a foreground presentation that is running and not being skipped. It keeps the
    // win meter and the skip button untouched by background repeats.
    return !skipWinActive() && _state != STATE_DONE && !winPresentationModel->isBackgroundWin;
}

void BrivaneWinAnimationLogic::raise(const std::string& actionId, const platform::ObjectPtr& model) {
    games::common::mvc::logic::raiseAction(getLogicFactory(), actionId, model);
}

void BrivaneWinAnimationLogic::resetWinPresentation(bool backgroundWin) {
    // The flag stays in the model after the raise: presenting and endWinPresentations read it to
    // tell the two kinds of presentation apart.
    winPresentationModel->isBackgroundWin = backgroundWin;
    raise(A::RESET_WIN_PRESENTATION_ACTION, winPresentationModel);
}

void BrivaneWinAnimationLogic::showWins() {
    // Free spins add up across rounds: wins of 20 and then 30 give 50, where outside free spins
    // the second round starts from 0 and gives 30. Without a configuration the total also starts
    // from 0.
    if (!_gameConfig || _gameConfig->GameType != imp::types::SlotCommonGameType::FREE_SPIN) {
        _partialWin = 0;
    }
    startWinAnimation();
}

void BrivaneWinAnimationLogic::startWinAnimation() {
    startWinlineIteration();
}

void BrivaneWinAnimationLogic::startWinlineIteration() {
    _state = STATE_ITERATE_WINLINES;
    // nextWinLine increments before it reads, so -1 makes index 0 the first win.
    currentWinIndex = -1;
    nextWinLine();
}

void BrivaneWinAnimationLogic::nextWin() {
    if (_state == STATE_ITERATE_WINLINES) {
        nextWinLine();
    } else {
        nextState();
    }
}

void BrivaneWinAnimationLogic::nextWinLine() {
    // With two wins, indexes 0 and 1 are presented and the third call moves on to the next state.
    // Without an outcome the count is 0, so the chain ends before _outcome is dereferenced below.
    if (currentWinIndex + 1 >= numberOfPaylines()) {
        nextState();
        return;
    }
    ++currentWinIndex;
    const auto& win =
        (*_outcome->PaylineWonComboList->PaylineWonCombo)[static_cast<std::size_t>(currentWinIndex)];
    // An empty entry is passed over at once, since nothing would be shown for it and no
    // PRESENTATION_DONE would follow.
    if (!win) {
        nextWin();
        return;
    }
    // Added before the skip check, so skipped wins count as well and the final meter value is
    // complete.
    _partialWin += win->WonAmount;
    if (!skipWinActive()) {
        doWinLinePresentation(*win);
    }
}

std::int32_t BrivaneWinAnimationLogic::numberOfPaylines() const {
    if (!_outcome || !_outcome->PaylineWonComboList) {
        return 0;
    }
    const auto& list = *_outcome->PaylineWonComboList;
    return presentCount(list.NumOfPaylineWonCombos, list.PaylineWonCombo);
}

// Here only the line iteration has a successor. In any other state the call changes nothing, which
// activateSkipWin detects as a lack of progress.
void BrivaneWinAnimationLogic::nextState() {
    if (_state == STATE_ITERATE_WINLINES) {
        endWinPresentations();
    }
}

void BrivaneWinAnimationLogic::doWinLinePresentation(const PaylineWonCombo& win) {
    auto model = createWinLineAnimationModel(win);
    if (!model) {
        // Counted in the total, as the server paid it, but there is no line to show it on.
        logger()->severe("Payline win " + win.WonComboId + " on payline " + win.PaylineId +
                         " is not in the configuration, skipped.");
        // Nothing is animated for this win, so the chain must be moved on here instead of waiting
        // for PRESENTATION_DONE.
        nextWin();
        return;
    }
    raise(A::WINLINE_ANIMATION_ACTION, model);
}

std::shared_ptr<models::LineWin>
BrivaneWinAnimationLogic::createWinLineAnimationModel(const PaylineWonCombo& win) {
    auto model = std::make_shared<models::LineWin>();
    return initLineWinModel(win, *model) ? model : nullptr;
}

// Fills the model from the win and the configuration. False means the win can't be placed on a
// line; the model may then be partly filled, and createWinLineAnimationModel drops it.
bool BrivaneWinAnimationLogic::initLineWinModel(const PaylineWonCombo& win,
                                                models::LineWin& winLineModel) const {
    if (!_gameConfig || !_gameConfig->ListOfPaylines || !_gameConfig->ListOfWinCombos) {
        return false;
    }
    const auto line = wholeNumber(win.PaylineId);
    // The payline id serves as a zero-based index: with 20 paylines, "0" to "19" are valid and
    // "20" is refused.
    if (!line || *line >= static_cast<std::int32_t>(_gameConfig->ListOfPaylines->size())) {
        return false;
    }
    const auto& payline = (*_gameConfig->ListOfPaylines)[static_cast<std::size_t>(*line)];
    const auto combo =
        std::find_if(_gameConfig->ListOfWinCombos->begin(), _gameConfig->ListOfWinCombos->end(),
                     [&](const auto& c) { return c && c->winComboId == win.WonComboId; });
    if (!payline || combo == _gameConfig->ListOfWinCombos->end()) {
        return false;
    }
    const std::int32_t reels = std::max(_gameConfig->NumberOfReels, 0);
    const auto floors = imp::splitText(payline->ReelFloorList.value_or(""), '|');
    winLineModel.winLine = *line;
    // Every reel gets a position, 0 where the text names none: "1|2" on five reels gives 1, 2, 0,
    // 0, 0. Entries beyond the last reel are ignored.
    winLineModel.symbolPositions.assign(static_cast<std::size_t>(reels), 0);
    for (std::size_t reel = 0; reel < floors.size() && reel < winLineModel.symbolPositions.size(); ++reel) {
        winLineModel.symbolPositions[reel] = imp::leadingWholeNumber(floors[reel]);
    }
    const bool centre = win.isCenterSpecified && win.isCenter;
    // Left is the default: only a win that explicitly says it is not from the left, is not centred
    // and is not overridden runs from the right.
    const bool fromLeft = overrideFromLeft || centre || !win.isFromLeftSpecified || win.isFromLeft;
    winLineModel.isFromLeft = fromLeft;
    const auto& triggers = (*combo)->winComboTrigger;
    const auto symbols = static_cast<std::int32_t>(triggers.size());
    winLineModel.numberOfSymbols(symbols);
    winLineModel.winSymbol = triggers.empty() || !triggers.front()
                                 ? 0
                                 : imp::leadingWholeNumber(triggers.front()->Id.value_or(""));
    // A centred win of 3 symbols on 5 reels starts at reel (5 - 3) / 2 = 1. Otherwise the start is
    // reel 0, or reel 4 when it runs from the right.
    std::int32_t start = centre ? (reels - symbols) / 2 : fromLeft ? 0 : reels - 1;
    const std::int32_t step = fromLeft ? 1 : -1;
    // A negative position marks a reel the line does not use, so the start moves on in the win's
    // direction. For -1, 1, 1 it is reel 1 from the left and reel 2 from the right.
    while (start >= 0 && start < reels && winLineModel.symbolPositions[static_cast<std::size_t>(start)] < 0) {
        start += step;
    }
    // Reached when no usable reel was found, when there are no reels, or when a centred win is too
    // wide: 5 symbols on 3 reels start at -1.
    if (start < 0 || start >= reels) {
        return false;
    }
    winLineModel.startReel = start;
    winLineModel.currentWinIndex = currentWinIndex;
    winLineModel.numberOfWins = numberOfPaylines();
    winLineModel.winAmount = win.WonAmount;
    return true;
}

// Only the first bonus combo counts. True tells the caller that the bonus step has taken over the
// state, and its amount is in the total even when a skip suppresses the animation.
bool BrivaneWinAnimationLogic::checkForWinX2Occurence() {
    if (!_outcome || !_outcome->BonusWonComboList) {
        return false;
    }
    const auto& bonus = *_outcome->BonusWonComboList;
    if (presentCount(bonus.NumOfBonusWonCombos, bonus.BonusWonCombo) == 0 || !bonus.BonusWonCombo->front()) {
        return false;
    }
    _state = STATE_WIN_X2;
    _partialWin += bonus.BonusWonCombo->front()->WonAmount;
    if (!skipWinActive()) {
        raise(A::WIN_X2);
    }
    return true;
}

void BrivaneWinAnimationLogic::endWinPresentations() {
    // Set before anything is raised, so that reactions to the actions below find the chain
    // finished.
    _state = STATE_DONE;
    if (winPresentationModel->isBackgroundWin) {
        // A background presentation repeats by asking for a new reset; it announces no end and
        // leaves the meter alone. STOP_BACKGROUND_WIN_PRESENTATION_ACTION ends it.
        resetWinPresentation(true);
        return;
    }
    raise(A::ALLOW_SKIP_WIN, std::make_shared<platform::Flag>(false));
    if (skipWinActive()) {
        // The skip ends before the end is announced, so the actions that follow find no skip in
        // force. As the skipped lines were not shown, the whole total is put on the meter in one
        // go.
        endSkipWin();
        setPartialWinToWinMeter();
    }
    raise(CommonActionsCreator::WIN_PRESENTATION_ENDED_ACTION, std::make_shared<platform::Text>(_gameId));
}

void BrivaneWinAnimationLogic::startFreeGame() {
    endStartFreeGame();
}

// There is nothing to show for the start of free games, so it is answered at once;
// stateLogicRoutes brings the answer to the game state logic. The end of free games and the state
// update are answered in the same way.
void BrivaneWinAnimationLogic::endStartFreeGame() {
    _state = STATE_DONE;
    raise(A::START_FREE_GAMES_DONE_ACTION);
}

void BrivaneWinAnimationLogic::endLastFreeGame() {
    endEndLastFreeGame();
}

void BrivaneWinAnimationLogic::endEndLastFreeGame() {
    _state = STATE_DONE;
    raise(A::END_FREE_GAMES_DONE_ACTION);
}

void BrivaneWinAnimationLogic::startStateUpdate() {
    endStateUpdate();
}

void BrivaneWinAnimationLogic::endStateUpdate() {
    _state = STATE_DONE;
    raise(A::END_STATE_UPDATE);
}

void BrivaneWinAnimationLogic::setPartialWinToWinMeter() {
    games::common::mvc::logic::updateMeter(getLogicFactory(), _partialWin,
                                           games::common::mvc::models::CommonMeterModel::WIN_METER, false);
}

void BrivaneWinAnimationLogic::abortCurrentWinPresentation() {
    raise(A::ABORT_CURRENT_WIN_PRESENTATION);
}

// Runs the rest of the chain at once. With three wins and index 0 on show, the passes add wins 1
// and 2, and the third reaches endWinPresentations, which clears the flag and so ends the loop.
// The win on show was already counted when it started.
void BrivaneWinAnimationLogic::activateSkipWin() {
    if (_state == STATE_DONE) {
        return;
    }
    auto running = std::make_shared<bool>(true);
    // The skip is in force before the abort goes out, so a PRESENTATION_DONE caused by the abort
    // does not move the chain as well.
    _skipWin = running;
    abortCurrentWinPresentation();
    while (*running) {
        const auto state = _state;
        const auto index = currentWinIndex;
        nextWin();
        // The local flag is tested first: if destroy or the end of the chain has cleared it, the
        // members are not read again.
        if (*running && state == _state && index == currentWinIndex) {
            // A chain step that neither moves on nor ends would spin here for ever.
            logger()->severe("Skip-win iteration made no progress, stopped.");
            endSkipWin();
        }
    }
}

void BrivaneWinAnimationLogic::endSkipWin() {
    // Clears the shared value before releasing the pointer, because the loop watches its own copy
    // of the pointer. A second call does nothing.
    if (_skipWin) {
        *_skipWin = false;
        _skipWin.reset();
    }
}

} // namespace common::logic
