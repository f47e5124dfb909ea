/*
 * Steps the win chain on from the finished payline wins, either through one extra pause state or
 * straight to the end.
 */
#include "games/vorricklib/logic/WinAnimationLogic.h"

#include "games/vorricklib/action/ActionCreator.h"

namespace vorricklib::logic {

void WinAnimationLogic::nextState() {
    switch (_state) {
    case STATE_ITERATE_WINLINES:
        if (!winPresentationModel->isBackgroundWin && numberOfPaylines() > 0) {
            // Set before the raise, so that an answer arriving during it already finds the new
            // state and ends the chain.
            _state = STATE_END_LINE_WINS;
            raise(action::ActionCreator::ALL_WIN_LINES_DONE);
            return;
        }
        endWinPresentations();
        return;
    case STATE_END_LINE_WINS:
        endWinPresentations();
        return;
    default:
        return;
    }
}

void WinAnimationLogic::startStateUpdate() {
    raise(action::ActionCreator::UPDATE_STATE);
    endStateUpdate();
}

} // namespace vorricklib::logic
