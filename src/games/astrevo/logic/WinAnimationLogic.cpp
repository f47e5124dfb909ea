/*
 * Steps through the win and free-game presentations as a state machine: a start method sets _state
 * and raises its action, and nextState later uses that state to choose the matching end call. The
 * free-game record is made at an award, or at the first free game if there was none, and goes down
 * by one with each free game started.
 */
#include "games/astrevo/logic/WinAnimationLogic.h"

#include "games/astrevo/action/ActionCreator.h"
#include "slotcommon/games/slot/common/logic/imp/xmlModels/SlotGameOutcome.h"

namespace astrevo::logic {

using A = action::ActionCreator;
using common::models::FreeGameInfo;

WinAnimationLogic::WinAnimationLogic(online::mvc::client::interfaces::logic::ILogicFactory* logicFactory)
    : BrivaneWinAnimationLogic(logicFactory) {
    overrideFromLeft = true;
}

void WinAnimationLogic::nextState() {
    switch (_state) {
    case STATE_ITERATE_WINLINES:
        // An award puts off the end of the win presentation until its own state is left.
        if (checkForFreeGame()) {
            return;
        }
        endWinPresentations();
        return;
    case STATE_WIN_FREE_GAMES:
        endWinPresentations();
        return;
    case STATE_ENTER_FREE_GAME:
        endStartFreeGame();
        return;
    case STATE_LEAVE_LAST_FREE_GAME:
        endEndLastFreeGame();
        return;
    case STATE_UPDATE_STATE:
        endStateUpdate();
        return;
    default:
        return;
    }
}

bool WinAnimationLogic::checkForFreeGame() {
    if (!_outcome || _outcome->NumberOfFreeSpins <= 0) {
        return false;
    }
    // The view counts this record up in place, so it gets the record itself.
    _freeGameInfo = freeGamesOfOutcome();
    // Set before the raise, so that an answer arriving during it already finds the new state.
    _state = STATE_WIN_FREE_GAMES;
    raise(A::FREE_GAMES_WON, _freeGameInfo);
    return true;
}

void WinAnimationLogic::startFreeGame() {
    _state = STATE_ENTER_FREE_GAME;
    if (!_freeGameInfo) {
        // A series resumed by the restore brings no award to this logic: the free game's own
        // counter already counts itself as played.
        _freeGameInfo = freeGamesOfOutcome();
        // Makes up for the decrement below: a resumed game with 7 left goes to 8 and back to 7.
        ++_freeGameInfo->numLeft;
    }
    --_freeGameInfo->numLeft;
    // A copy, so that later countdowns do not change what this action carried.
    raise(A::ENTER_FREE_GAME, _freeGameInfo->clone());
}

void WinAnimationLogic::endLastFreeGame() {
    _state = STATE_LEAVE_LAST_FREE_GAME;
    raise(A::LEAVE_LAST_FREE_GAME, std::make_shared<platform::Number>(_partialWin));
}

void WinAnimationLogic::startStateUpdate() {
    _state = STATE_UPDATE_STATE;
    raise(A::UPDATE_STATE);
}

std::shared_ptr<FreeGameInfo> WinAnimationLogic::freeGamesOfOutcome() const {
    return std::make_shared<FreeGameInfo>(_outcome ? _outcome->CustomParameterList.get() : nullptr);
}

} // namespace astrevo::logic
