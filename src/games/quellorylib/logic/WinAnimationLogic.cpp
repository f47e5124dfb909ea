/*
 * Drives the win presentation as a chain of steps: nextState looks at _state, picks the following
 * step, stores it and raises the action that shows it. After the paylines comes the scatter win,
 * then the award of free games and the counters; endWinPresentations closes the chain, earlier
 * when a step has nothing to follow it. Entering a free game and leaving the last one are one-step
 * chains that share _state. The state is set before its action is raised, so an answer during the
 * raise already finds the new step.
 */
#include "games/quellorylib/logic/WinAnimationLogic.h"

#include "games/quellorylib/action/ActionCreator.h"
#include "games/quellorylib/model/FreeGameCountInfo.h"
#include "games/quellorylib/model/FreeGameInfo.h"
#include "games/quellorylib/model/PlusLineWin.h"
#include "slotcommon/games/slot/common/logic/imp/xmlModels/BasicScatterWonComboList.h"
#include "slotcommon/games/slot/common/logic/imp/xmlModels/PaylineWonCombo.h"
#include "slotcommon/games/slot/common/logic/imp/xmlModels/SlotGameOutcome.h"
#include "slotgame/common/models/ScatterWin.h"

namespace quellorylib::logic {

namespace xml = games::slot::common::logic::imp::xmlmodels;
using action::ActionCreator;

std::shared_ptr<common::models::LineWin>
WinAnimationLogic::createWinLineAnimationModel(const PaylineWonCombo& win) {
    auto model = std::make_shared<model::PlusLineWin>();
    model->plusWin = win.isJokerBonusSpecified && win.isJokerBonus;
    // A combination that initLineWinModel rejects gives no model, so the caller has to expect
    // null.
    return initLineWinModel(win, *model) ? model : nullptr;
}

const xml::BasicScatterWonCombo* WinAnimationLogic::firstScatterCombo() const {
    if (!_outcome || !_outcome->BasicScatterWonComboList) {
        return nullptr;
    }
    const auto& combos = _outcome->BasicScatterWonComboList->BasicScatterWonCombo;
    if (!combos || combos->empty()) {
        return nullptr;
    }
    return combos->front().get();
}

void WinAnimationLogic::nextState() {
    switch (_state) {
    case STATE_ITERATE_WINLINES:
        afterWinLines();
        return;
    case STATE_SCATTER_WIN_X3:
        afterScatterWin();
        return;
    case STATE_FREE_GAME_WINLINE:
        _state = STATE_FREE_GAME_WON;
        raise(ActionCreator::FREE_GAMES_WON, std::make_shared<model::FreeGameInfo>(
                                                 _outcome ? _outcome->CustomParameterList.get() : nullptr));
        return;
    case STATE_FREE_GAME_WON:
    case STATE_NO_WINLINE:
        endWinPresentations();
        return;
    case STATE_ENTER_FREE_GAME:
        endStartFreeGame();
        return;
    case STATE_LEAVE_LAST_FREE_GAME:
        endEndLastFreeGame();
        return;
    default:
        return;
    }
}

void WinAnimationLogic::afterWinLines() {
    // A scatter win is shown even when there were no paylines. Its amount joins _partialWin here:
    // 20 before and a WonAmount of 5 give 25, and endLastFreeGame passes on that running sum.
    if (const auto* combo = firstScatterCombo()) {
        auto scatterWin = std::make_shared<common::models::ScatterWin>();
        scatterWin->init(*combo);
        _partialWin += combo->WonAmount;
        _state = STATE_SCATTER_WIN_X3;
        raise(ActionCreator::SCATTER_WIN_X3, scatterWin);
        return;
    }
    if (numberOfPaylines() == 0) {
        _state = STATE_NO_WINLINE;
        raise(ActionCreator::NO_WINLINE_OCCURED);
        return;
    }
    endWinPresentations();
}

void WinAnimationLogic::afterScatterWin() {
    const auto* combo = firstScatterCombo();
    // A scatter win that brought no free spins ends the chain here. A non-null combination also
    // proves that _outcome can be read.
    if (combo && _outcome->NumberOfFreeSpins > 0) {
        _state = STATE_FREE_GAME_WINLINE;
        raise(ActionCreator::FREE_GAME_OCCURED,
              std::make_shared<model::FreeGameCountInfo>(*combo, _outcome->NumberOfFreeSpins));
        return;
    }
    endWinPresentations();
}

void WinAnimationLogic::startFreeGame() {
    _state = STATE_ENTER_FREE_GAME;
    raise(ActionCreator::ENTER_FREE_GAME,
          std::make_shared<model::FreeGameInfo>(_outcome ? _outcome->CustomParameterList.get() : nullptr));
}

void WinAnimationLogic::endLastFreeGame() {
    _state = STATE_LEAVE_LAST_FREE_GAME;
    raise(ActionCreator::LEAVE_LAST_FREE_GAME, std::make_shared<platform::Number>(_partialWin));
}

} // namespace quellorylib::logic
