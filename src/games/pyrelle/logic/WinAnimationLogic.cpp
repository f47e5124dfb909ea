/*
 * Runs the win presentation as a chain of states: line iteration, then the wheels, then the bonus
 * total, then the end. The outcome's list is split once at the start into regular wins and bonus
 * wins, and _regularWins is the border that the later steps rely on. nextState() moves from step
 * to step. The marks set by the bonus step outlive the run, so that a background win can read
 * them.
 */
#include "games/pyrelle/logic/WinAnimationLogic.h"

#include "games/pyrelle/action/ActionCreator.h"
#include "games/pyrelle/model/BonusWin.h"
#include "games/pyrelle/model/LineWinBonus.h"
#include "games/pyrelle/model/WheelBonusStop.h"
#include "games/pyrelle/model/WholeField.h"
#include "games/pyrelle/model/WinTable.h"
#include "slotcommon/games/slot/common/logic/imp/xmlModels/CustomParameterList.h"
#include "slotcommon/games/slot/common/logic/imp/xmlModels/CustomParameterType.h"
#include "slotcommon/games/slot/common/logic/imp/xmlModels/PaylineWonCombo.h"
#include "slotcommon/games/slot/common/logic/imp/xmlModels/PaylineWonComboList.h"
#include "slotcommon/games/slot/common/logic/imp/xmlModels/SlotGameOutcome.h"

namespace pyrelle::logic {

using action::ActionCreator;

WinAnimationLogic::WinAnimationLogic(online::mvc::client::interfaces::logic::ILogicFactory* logicFactory)
    : BrivaneWinAnimationLogic(logicFactory) {
    overrideFromLeft = true;
}

// The qualified call is needed: a plain numberOfPaylines() would reach the override below and
// return only the regular wins.
std::int32_t WinAnimationLogic::numberOfPayAndBonusLines() const {
    return BrivaneWinAnimationLogic::numberOfPaylines();
}

std::int32_t WinAnimationLogic::numberOfPaylines() const {
    return _regularWins;
}

// Stops at the first bonus id, so the bonus wins must stand at the end of the list: with two
// regular wins followed by three bonus wins the result is 2. A null entry before that point counts
// as regular.
std::int32_t WinAnimationLogic::countRegularWins() const {
    const std::int32_t all = numberOfPayAndBonusLines();
    std::int32_t regular = 0;
    while (regular < all) {
        const auto& win =
            (*_outcome->PaylineWonComboList->PaylineWonCombo)[static_cast<std::size_t>(regular)];
        if (win && win->WonComboId.find(model::WinTable::BONUS) != std::string::npos) {
            break;
        }
        ++regular;
    }
    return regular;
}

void WinAnimationLogic::startWinAnimation() {
    // Must be set before the iteration starts, because numberOfPaylines() returns it as the end of
    // the iteration.
    _regularWins = countRegularWins();
    // A background win keeps the marks of the run before it; any other start clears them.
    if (!winPresentationModel->isBackgroundWin) {
        _bonusMarks.fill(false);
    }
    startWinlineIteration();
}

std::shared_ptr<common::models::LineWin>
WinAnimationLogic::createWinLineAnimationModel(const PaylineWonCombo& win) {
    auto lineWin = std::make_shared<model::LineWinBonus>();
    if (!initLineWinModel(win, *lineWin)) {
        return nullptr;
    }
    const auto mark = markOf(win.PaylineId);
    // A payline without a mark index gives false, and the array is not read.
    lineWin->hasBonusWin = mark && _bonusMarks[*mark];
    return lineWin;
}

// The bonus steps run only if the list goes on past the regular wins. A call in a state not named
// here does nothing.
void WinAnimationLogic::nextState() {
    switch (_state) {
    case STATE_ITERATE_WINLINES:
        if (numberOfPayAndBonusLines() > _regularWins) {
            startBonusWin();
        } else {
            endWinPresentations();
        }
        return;
    case STATE_START_BONUS_WIN:
        stopBonusWin();
        return;
    case STATE_STOP_BONUS_WIN:
        endWinPresentations();
        return;
    default:
        return;
    }
}

void WinAnimationLogic::startBonusWin() {
    _state = STATE_START_BONUS_WIN;
    const auto& list = _outcome->CustomParameterList;
    // Stays null if the outcome has no custom parameter, and the stop model is then built from
    // null.
    const auto* stops = list && list->CustomParameters && !list->CustomParameters->empty()
                            ? list->CustomParameters->front().get()
                            : nullptr;
    // While a skip is active the state has already changed, but the view is not told to turn the
    // wheels.
    if (!skipWinActive()) {
        raise(ActionCreator::BONUS_WIN, std::make_shared<model::WheelBonusStop>(stops));
    }
}

// Adds the bonus wins to the running win: with 8 so far and bonus wins of 2 and 4, the view gets
// 14 and a count of 2. Sum, count and marks are also made during a skip; only the action is left
// out.
void WinAnimationLogic::stopBonusWin() {
    _bonusCount = 0;
    const std::int32_t all = numberOfPayAndBonusLines();
    for (std::int32_t index = _regularWins; index < all; ++index) {
        const auto& win = (*_outcome->PaylineWonComboList->PaylineWonCombo)[static_cast<std::size_t>(index)];
        // A null entry adds neither to the win nor to the count.
        if (!win) {
            continue;
        }
        _partialWin += win->WonAmount;
        ++_bonusCount;
        if (const auto mark = markOf(win->PaylineId)) {
            _bonusMarks[*mark] = true;
        }
    }
    _state = STATE_STOP_BONUS_WIN;
    if (!skipWinActive()) {
        raise(ActionCreator::BONUS_WIN_STOP, std::make_shared<model::BonusWin>(_partialWin, _bonusCount));
    }
}

// Valid indexes are 0 to 26. Zero is taken only from the exact text "0", so an id that merely
// reads as zero does not mark the first payline.
std::optional<std::size_t> WinAnimationLogic::markOf(const std::string& paylineId) {
    const std::int32_t line = model::wholeField(paylineId);
    if (line < 0 || line >= model::Constants::NUM_WIN_LINES || (line == 0 && paylineId != "0")) {
        return std::nullopt;
    }
    return static_cast<std::size_t>(line);
}

} // namespace pyrelle::logic
