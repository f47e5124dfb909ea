/*
 * Runs the win presentation as a state machine: a step shows one win or raises one action, leaves
 * in _state where the chain stands and returns, and the next nextWin() carries on from there.
 * After the main lines and their scatter win, the chain goes to the joker steps, to the doubled
 * win or straight to its end. Each win presented here adds its amount to _partialWin. A step with
 * nothing to show has to move on by itself, since nothing would call nextWin() for it.
 */
#include "games/halvanelib/WinAnimationLogic.h"

#include "games/halvanelib/ActionCreator.h"
#include "games/halvanelib/JokerFinished.h"
#include "games/halvanelib/JokerRoundStep.h"
#include "games/halvanelib/ScatterWin.h"
#include "slotcommon/games/slot/common/logic/imp/xmlModels/BasicScatterWonCombo.h"
#include "slotcommon/games/slot/common/logic/imp/xmlModels/BasicScatterWonComboList.h"
#include "slotcommon/games/slot/common/logic/imp/xmlModels/BonusWonCombo.h"
#include "slotcommon/games/slot/common/logic/imp/xmlModels/BonusWonComboList.h"
#include "slotcommon/games/slot/common/logic/imp/xmlModels/JokerRoundList.h"
#include "slotcommon/games/slot/common/logic/imp/xmlModels/JokerRoundListElement.h"
#include "slotcommon/games/slot/common/logic/imp/xmlModels/PaylineWonCombo.h"
#include "slotcommon/games/slot/common/logic/imp/xmlModels/PaylineWonComboList.h"
#include "slotcommon/games/slot/common/logic/imp/xmlModels/SlotGameOutcome.h"

namespace halvanelib {

namespace xml = games::slot::common::logic::imp::xmlmodels;

bool WinAnimationLogic::_isJokerRoundWin = false;

namespace {

// The first combination of a list, when the list holds any.
template <typename Combo>
const Combo* firstCombo(const std::optional<std::vector<std::shared_ptr<Combo>>>& combos) {
    // Also null when the first entry is an empty pointer; later entries are not tried.
    return combos && !combos->empty() ? combos->front().get() : nullptr;
}

} // namespace

void WinAnimationLogic::startWinAnimation() {
    currentWinIndex = -1;
    if (numberOfJokerSteps() > 0) {
        _isJokerRoundWin = true;
        _jokerRoundListIndex = -1;
        // Set before the raise, so the nextWin() that follows the joker's start goes to the main
        // payline wins. The joker steps wait until afterScatterWin().
        _state = STATE_ITERATE_WINLINES;
        raise(ActionCreator::JOKER_ROUND_OCCURED);
        return;
    }
    startWinlineIteration();
}

void WinAnimationLogic::nextWin() {
    switch (_state) {
    case STATE_ITERATE_WINLINES:
        nextWinLine();
        return;
    case STATE_SCATTER_WIN:
        afterScatterWin();
        return;
    case STATE_ITERATE_JOKER_WINLINES:
        nextJokerWinLine();
        return;
    case STATE_JOKER_ROUND_STEP:
        nextJokerStep();
        return;
    case STATE_JOKER_ROUND_FINISHED:
    case STATE_WIN_X2:
        endWinPresentations();
        return;
    default:
        BrivaneWinAnimationLogic::nextWin();
    }
}

// After the payline wins of the main outcome.
void WinAnimationLogic::nextState() {
    if (_state != STATE_ITERATE_WINLINES) {
        BrivaneWinAnimationLogic::nextState();
        return;
    }
    // Without a scatter win nothing is on show that could trigger nextWin(), so the chain
    // continues at once.
    if (!presentScatterWin(_outcome ? _outcome->BasicScatterWonComboList : nullptr, STATE_SCATTER_WIN)) {
        afterScatterWin();
    }
}

void WinAnimationLogic::endWinPresentations() {
    // Listeners get this before the base class does its own closing work.
    raise(ActionCreator::ALL_WINS_DONE);
    BrivaneWinAnimationLogic::endWinPresentations();
}

// Reached from nextWin() after the main scatter win, or directly from nextState() when there was
// none. Joker steps take precedence: a bonus combination is then neither shown nor added to
// _partialWin.
void WinAnimationLogic::afterScatterWin() {
    if (numberOfJokerSteps() > 0) {
        invokeJokerStep(0);
    } else if (!presentWinX2()) {
        endWinPresentations();
    }
}

bool WinAnimationLogic::presentScatterWin(const ScatterListPtr& list, std::int32_t state) {
    const xml::BasicScatterWonCombo* combo = list ? firstCombo(list->BasicScatterWonCombo) : nullptr;
    if (!combo) {
        return false;
    }
    _partialWin += combo->WonAmount;
    _state = state;
    raise(ActionCreator::WIN_SCATTER, ScatterWinList::fromCombo(*combo));
    return true;
}

bool WinAnimationLogic::presentWinX2() {
    const auto& list = _outcome ? _outcome->BonusWonComboList : nullptr;
    const xml::BonusWonCombo* combo = list ? firstCombo(list->BonusWonCombo) : nullptr;
    if (!combo) {
        return false;
    }
    _partialWin += combo->WonAmount;
    _state = STATE_WIN_X2;
    raise(ActionCreator::WIN_X2);
    return true;
}

std::int32_t WinAnimationLogic::numberOfJokerSteps() const {
    const auto& list = _outcome ? _outcome->JokerRoundList : nullptr;
    return list && list->JokerRoundListElement
               ? static_cast<std::int32_t>(list->JokerRoundListElement->size())
               : 0;
}

// Null for an index outside the list and for an empty entry alike, so callers need one check. The
// range check also covers the dereferences below, as the number of steps is 0 without an outcome
// or list.
const xml::JokerRoundListElement* WinAnimationLogic::jokerStep(std::int32_t k) const {
    if (k < 0 || k >= numberOfJokerSteps()) {
        return nullptr;
    }
    return (*_outcome->JokerRoundList->JokerRoundListElement)[static_cast<std::size_t>(k)].get();
}

void WinAnimationLogic::invokeJokerStep(std::int32_t k) {
    _jokerRoundListIndex = k;
    // Each step counts its own lines from 0. The state set next makes the nextWin() after the
    // joker's move begin with them.
    _showingJokerWin = 0;
    _state = STATE_ITERATE_JOKER_WINLINES;
    const xml::JokerRoundListElement* element = jokerStep(k);
    // An empty entry of the list moves nothing and wins nothing.
    raise(ActionCreator::JOKER_ROUND_STEP,
          element ? std::make_shared<JokerRoundStep>(*element) : std::make_shared<JokerRoundStep>(k, 0, 0));
}

// Shows one line per call. With three entries of which the second is empty, the first call shows
// entry 0, the second skips entry 1 and shows entry 2, and the third finds the lines used up and
// turns to the step's scatter win.
void WinAnimationLogic::nextJokerWinLine() {
    const xml::JokerRoundListElement* element = jokerStep(_jokerRoundListIndex);
    const auto& lines = element ? element->PaylineWonComboList : nullptr;
    if (lines && lines->PaylineWonCombo &&
        static_cast<std::int32_t>(lines->PaylineWonCombo->size()) > _showingJokerWin) {
        const auto& win = (*lines->PaylineWonCombo)[static_cast<std::size_t>(_showingJokerWin)];
        // Advanced before the entry is examined, so skipping an empty one ends and the next call
        // finds the following line.
        ++_showingJokerWin;
        if (win) {
            _partialWin += win->WonAmount;
            doWinLinePresentation(*win);
            return;
        }
        nextJokerWinLine();
        return;
    }
    // The state passed here makes the nextWin() after the scatter win go on to the next joker
    // step.
    if (presentScatterWin(element ? element->BasicScatterWonComboList : nullptr, STATE_JOKER_ROUND_STEP)) {
        return;
    }
    _state = STATE_JOKER_ROUND_STEP;
    nextJokerStep();
}

void WinAnimationLogic::nextJokerStep() {
    // With three steps, index 1 leads to step 2, and index 2 ends the round.
    if (_jokerRoundListIndex + 1 < numberOfJokerSteps()) {
        invokeJokerStep(_jokerRoundListIndex + 1);
        return;
    }
    // Cleared before the raise, so isJokerRoundWin() is already false when JOKER_ROUND_FINISHED is
    // handled.
    _isJokerRoundWin = false;
    _state = STATE_JOKER_ROUND_FINISHED;
    // Always sent, with 0 when the outcome states no total: the view answers a zero total at
    // once, and the chain would otherwise wait for ever.
    raise(ActionCreator::JOKER_ROUND_FINISHED,
          std::make_shared<JokerFinished>(_outcome ? _outcome->TotalWin : 0));
}

} // namespace halvanelib
