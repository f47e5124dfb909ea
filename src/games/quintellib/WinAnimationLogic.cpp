/*
 * Runs the win presentation as a state machine: a step sets _state before it raises its action,
 * and nextState picks the following step from that state. A win on the bonus line brings the bet
 * level's counter up to the outcome's count, startFreeGame takes one game off it, and
 * startStateUpdate compares it with the outcome again before the chain goes on.
 */
#include "games/quintellib/WinAnimationLogic.h"

#include "games/quintellib/ActionCreator.h"
#include "games/quintellib/LineWin.h"
#include "mvc/online/mvc/client/interfaces/actions/ActionError.h"
#include "slotcommon/games/slot/common/logic/imp/xmlModels/BonusWonComboList.h"
#include "slotcommon/games/slot/common/logic/imp/xmlModels/FreeSpinWonComboList.h"
#include "slotcommon/games/slot/common/logic/imp/xmlModels/SlotGameOutcome.h"

namespace quintellib {

using common::models::FreeGameInfo;
namespace xml = games::slot::common::logic::imp::xmlmodels;

std::shared_ptr<FreeGameInfo> WinAnimationLogic::CurrentGameState() const {
    return std::dynamic_pointer_cast<FreeGameInfo>(_gameState);
}

std::shared_ptr<FreeGameInfo> WinAnimationLogic::counter() const {
    auto state = CurrentGameState();
    return state ? state : std::make_shared<FreeGameInfo>();
}

std::shared_ptr<FreeGameInfo> WinAnimationLogic::reportedFreeGames() const {
    return std::make_shared<FreeGameInfo>(_outcome ? _outcome->CustomParameterList.get() : nullptr);
}

// Falls through to the next step that has something to show. With three paylines and no doubling,
// a call in STATE_ITERATE_WINLINES raises END_WIN_LINES and returns, and the next call goes
// straight to endWinPresentations. States not listed here are left unchanged.
void WinAnimationLogic::nextState() {
    switch (_state) {
    case STATE_ITERATE_WINLINES:
        if (numberOfPaylines() > 0) {
            _state = STATE_END_WIN_LINES;
            raise(ActionCreator::END_WIN_LINES);
            return;
        }
        [[fallthrough]];
    case STATE_END_WIN_LINES:
        if (checkForWinX2()) {
            return;
        }
        [[fallthrough]];
    case STATE_WIN_X2:
        endWinPresentations();
        return;
    case STATE_ENTER_FREE_GAME:
        endStartFreeGame();
        return;
    case STATE_UPDATE_STATE:
        endStateUpdate();
        return;
    default:
        return;
    }
}

// True means that the doubling was raised and the chain waits for the next nextState; false lets
// the caller move on at once.
bool WinAnimationLogic::checkForWinX2() {
    if (!_outcome || !_outcome->BonusWonComboList || _outcome->BonusWonComboList->NumOfBonusWonCombos <= 0) {
        return false;
    }
    const auto& combos = _outcome->BonusWonComboList->BonusWonCombo;
    _state = STATE_WIN_X2;
    // The win meter that the view refreshes next includes the doubling.
    if (combos && !combos->empty() && combos->front()) {
        _partialWin += combos->front()->WonAmount;
    }
    raise(ActionCreator::WIN_X2);
    return true;
}

std::shared_ptr<common::models::LineWin>
WinAnimationLogic::createWinLineAnimationModel(const PaylineWonCombo& win) {
    auto model = std::make_shared<LineWin>();
    // The reported count goes into the live counter, while the model keeps its own object, so
    // later countdowns do not alter what the view was given.
    if (checkForBonusGame(win)) {
        auto awarded = reportedFreeGames();
        FreeGameInfo::copy(*awarded, *counter());
        model->freeGameInfo = awarded;
        const auto list = _outcome ? _outcome->FreeSpinWonComboList : nullptr;
        const auto& combos = list ? list->FreeSpinWonCombo : std::nullopt;
        // Only the first combo's number is used; a missing list, an empty one or a null first
        // entry gives 0.
        model->numberOfWonFreeGames =
            combos && !combos->empty() && combos->front() ? combos->front()->NumberOfFreeSpins : 0;
    }
    return initLineWinModel(win, *model) ? model : nullptr;
}

// createWinLineAnimationModel asks this for every payline win it is given, so a game without an
// override fails at its first one.
bool WinAnimationLogic::checkForBonusGame(const PaylineWonCombo&) {
    throw online::mvc::client::interfaces::actions::ActionError(NOT_IMPLEMENTED);
}

void WinAnimationLogic::startFreeGame() {
    _state = STATE_ENTER_FREE_GAME;
    _freeGamesPlayed = true;
    const auto current = counter();
    // The game is taken off before the view hears of it: 10 left becomes 9, and the view gets a
    // copy showing 9.
    --current->numLeft;
    raise(ActionCreator::ENTER_FREE_GAME, current->clone());
}

void WinAnimationLogic::startStateUpdate() {
    const auto current = counter();
    // A finished series is cleared before the comparison: 0 left of 10 becomes 0 of 0, which is
    // what the outcome must then report.
    if (current->numLeft == 0) {
        current->numTotal = 0;
    }
    // The exception ends the step here, so on a mismatch neither endStateUpdate nor
    // FREE_GAMES_STOPPED is reached.
    if (!FreeGameInfo::equals(*reportedFreeGames(), *current)) {
        throw online::mvc::client::interfaces::actions::ActionError(GAME_STATE_MISMATCH);
    }
    // With no free game played there is no display to reset, so the update ends within this call.
    // Otherwise it ends when nextState is called in STATE_UPDATE_STATE.
    if (!_freeGamesPlayed) {
        endStateUpdate();
        return;
    }
    _freeGamesPlayed = false;
    _state = STATE_UPDATE_STATE;
    raise(ActionCreator::FREE_GAMES_STOPPED, current->clone());
}

} // namespace quintellib
