#pragma once

#include "slotgame/common/logic/BrivaneWinAnimationLogic.h"

#include <cstdint>
#include <memory>

namespace games::slot::common::logic::imp::xmlmodels {
class BasicScatterWonCombo;
}

namespace quellorylib::logic {

// The win chain of the Quellory games: after the payline wins the scatter win, then, when free
// spins were awarded, the pick-a-fire and the server's counters; a game without any win gets a
// step of its own. Every free game is entered, and the series left, through a step of the view.
class WinAnimationLogic : public common::logic::BrivaneWinAnimationLogic {
public:
    static constexpr std::int32_t STATE_FREE_GAME_WINLINE = 11;
    static constexpr std::int32_t STATE_FREE_GAME_WON = 12;
    static constexpr std::int32_t STATE_SCATTER_WIN_X3 = 14;
    static constexpr std::int32_t STATE_ENTER_FREE_GAME = 15;
    static constexpr std::int32_t STATE_LEAVE_LAST_FREE_GAME = 16;
    static constexpr std::int32_t STATE_NO_WINLINE = 17;

    using BrivaneWinAnimationLogic::BrivaneWinAnimationLogic;

protected:
    std::shared_ptr<common::models::LineWin> createWinLineAnimationModel(const PaylineWonCombo& win) override;
    void nextState() override;
    void startFreeGame() override;
    void endLastFreeGame() override;

private:
    // The first scatter combination of the outcome; none when the list is absent or empty.
    const games::slot::common::logic::imp::xmlmodels::BasicScatterWonCombo* firstScatterCombo() const;
    void afterWinLines();
    void afterScatterWin();
};

} // namespace quellorylib::logic
