/*
 * Runs the win presentation as a state machine. Each check method either claims the next step and
 * returns true, which halts the chain until nextState is called again, or returns false so that
 * the following check is tried at once. _state records the step being waited on, and _partialWin
 * gathers the amounts of the scatter steps along the way.
 */
#include "games/dravosklib/logic/WinAnimationLogic.h"

#include "games/dravosklib/action/ActionCreator.h"
#include "games/dravosklib/model/ScatterWinX2.h"
#include "slotcommon/games/slot/common/logic/imp/xmlModels/FreeSpinBonusWonCombo.h"
#include "slotcommon/games/slot/common/logic/imp/xmlModels/FreeSpinBonusWonComboList.h"
#include "slotcommon/games/slot/common/logic/imp/xmlModels/FreeSpinWonCombo.h"
#include "slotcommon/games/slot/common/logic/imp/xmlModels/FreeSpinWonComboList.h"
#include "slotcommon/games/slot/common/logic/imp/xmlModels/SlotGameOutcome.h"
#include "slotgame/common/models/FreeGameInfo.h"

namespace dravosklib::logic {

using action::ActionCreator;

namespace {

// The first entry of an outcome's list; none when the list is absent, counts none or holds none.
template <typename Combo>
const Combo* firstOf(std::int32_t count, const std::optional<std::vector<std::shared_ptr<Combo>>>& items) {
    // The count and the list are tested separately, since a count of 1 beside an empty list would
    // make front() undefined. The returned pointer is borrowed and valid only while the list keeps
    // its entry.
    if (count <= 0 || !items || items->empty()) {
        return nullptr;
    }
    return items->front().get();
}

} // namespace

WinAnimationLogic::WinAnimationLogic(online::mvc::client::interfaces::logic::ILogicFactory* logicFactory)
    : BrivaneWinAnimationLogic(logicFactory) {
    overrideFromLeft = true;
}

// Ends the step named by _state. Win steps go on to the remaining checks, while the free game and
// update steps each have their own end method. A state not listed here is ignored.
void WinAnimationLogic::nextState() {
    switch (_state) {
    case STATE_ITERATE_WINLINES:
    case STATE_WIN_X2:
    case STATE_SCATTER_WIN:
    case STATE_FREE_GAME_WON:
    case STATE_SCATTER_WIN_X2:
        continueFrom(_state);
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

// The state passed in is the step just finished, so each case tests for the one after it. Say the
// doubled win has ended, the outcome has no scatter combo and NumberOfFreeSpins is 10: the scatter
// check fails, control falls through, and checkForFreeGames claims the step with state 12. The
// next call enters at that label and tries the doubled scatter. STATE_SCATTER_WIN_X2 has no label
// of its own and lands in default, which ends the presentation.
void WinAnimationLogic::continueFrom(std::int32_t state) {
    // The order is fixed whatever the outcome holds; the switch falls through to the later steps.
    switch (state) {
    case STATE_ITERATE_WINLINES:
        if (checkForWinX2Occurence()) {
            return;
        }
        [[fallthrough]];
    case STATE_WIN_X2:
        if (checkForScatterWin()) {
            return;
        }
        [[fallthrough]];
    case STATE_SCATTER_WIN:
        if (checkForFreeGames()) {
            return;
        }
        [[fallthrough]];
    case STATE_FREE_GAME_WON:
        if (checkForScatterWinX2()) {
            return;
        }
        [[fallthrough]];
    default:
        endWinPresentations();
    }
}

bool WinAnimationLogic::checkForScatterWin() {
    const auto list = _outcome ? _outcome->FreeSpinWonComboList : nullptr;
    const auto* combo = list ? firstOf(list->NumOfFreeSpinWonCombos, list->FreeSpinWonCombo) : nullptr;
    if (!combo) {
        return false;
    }
    _state = STATE_SCATTER_WIN;
    // Added before the presentation and even when wins are being skipped, so the total doesn't
    // depend on what is shown: 20 plus a WonAmount of 5 gives 25 either way.
    _partialWin += combo->WonAmount;
    if (!skipWinActive()) {
        doWinLinePresentation(*combo);
    }
    return true;
}

// Decided by the number of free spins alone, and adds nothing to _partialWin. When skipping, the
// step is still claimed but no action is raised.
bool WinAnimationLogic::checkForFreeGames() {
    if (!_outcome || _outcome->NumberOfFreeSpins <= 0) {
        return false;
    }
    _state = STATE_FREE_GAME_WON;
    if (!skipWinActive()) {
        raise(ActionCreator::FREE_GAMES_WON,
              std::make_shared<common::models::FreeGameInfo>(_outcome->CustomParameterList.get()));
    }
    return true;
}

bool WinAnimationLogic::checkForScatterWinX2() {
    const auto list = _outcome ? _outcome->FreeSpinBonusWonComboList : nullptr;
    const auto* combo =
        list ? firstOf(list->NumOfFreeSpinBonusWonCombos, list->FreeSpinBonusWonCombo) : nullptr;
    if (!combo) {
        return false;
    }
    _state = STATE_SCATTER_WIN_X2;
    _partialWin += combo->WonAmount;
    if (!skipWinActive()) {
        raise(ActionCreator::SCATTER_WIN_X2, std::make_shared<model::ScatterWinX2>(*combo));
    }
    return true;
}

void WinAnimationLogic::startFreeGame() {
    _state = STATE_ENTER_FREE_GAME;
    raise(ActionCreator::ENTER_FREE_GAME, std::make_shared<common::models::FreeGameInfo>(
                                              _outcome ? _outcome->CustomParameterList.get() : nullptr));
}

// Hands the view the win total gathered so far, as a plain number.
void WinAnimationLogic::endLastFreeGame() {
    _state = STATE_LEAVE_LAST_FREE_GAME;
    raise(ActionCreator::LEAVE_LAST_FREE_GAME, std::make_shared<platform::Number>(_partialWin));
}

void WinAnimationLogic::startStateUpdate() {
    _state = STATE_UPDATE_STATE;
    raise(ActionCreator::UPDATE_STATE);
}

} // namespace dravosklib::logic
