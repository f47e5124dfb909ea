#pragma once

#include "slotgame/common/logic/BrivaneWinAnimationLogic.h"

#include <cstdint>

namespace vorricklib::logic {

// The win chain of Vorrick: the payline wins, then, in a normal presentation with at least one
// of them, the view's pause before the end; the replay behind a gamble and a game without
// payline wins end at once. The state update after each game is announced and ends at once.
class WinAnimationLogic : public common::logic::BrivaneWinAnimationLogic {
public:
    static constexpr std::int32_t STATE_END_LINE_WINS = 11;

    using BrivaneWinAnimationLogic::BrivaneWinAnimationLogic;

protected:
    void nextState() override;
    void startStateUpdate() override;
};

} // namespace vorricklib::logic
