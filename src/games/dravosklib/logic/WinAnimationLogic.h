#pragma once

#include "slotgame/common/logic/BrivaneWinAnimationLogic.h"

#include <cstdint>

namespace dravosklib::logic {

// The win chain of the Dravosk games: after the payline wins the doubled win, the scatter win,
// the free games won and the doubled scatter, each shown when the outcome holds it and only its
// list's first entry; then the steps at a free game's start, after the last free game and after
// the accounting. Every step sets its state before it raises its action, since the view may
// answer within the dispatch.
class WinAnimationLogic : public common::logic::BrivaneWinAnimationLogic {
public:
    static constexpr std::int32_t STATE_SCATTER_WIN = 11;
    static constexpr std::int32_t STATE_FREE_GAME_WON = 12;
    static constexpr std::int32_t STATE_SCATTER_WIN_X2 = 14;
    static constexpr std::int32_t STATE_ENTER_FREE_GAME = 15;
    static constexpr std::int32_t STATE_LEAVE_LAST_FREE_GAME = 16;
    static constexpr std::int32_t STATE_UPDATE_STATE = 17;

    explicit WinAnimationLogic(online::mvc::client::interfaces::logic::ILogicFactory* logicFactory);

protected:
    void nextState() override;
    void startFreeGame() override;
    void endLastFreeGame() override;
    void startStateUpdate() override;

    bool checkForScatterWin();
    bool checkForFreeGames();
    bool checkForScatterWinX2();

private:
    // The feature steps from the one after the state's own, up to the end of the presentation.
    void continueFrom(std::int32_t state);
};

} // namespace dravosklib::logic
