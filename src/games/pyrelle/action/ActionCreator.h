#pragma once

#include "slotgame/common/actions/BrivaneActionCreator.h"

#include <string>
#include <vector>

namespace pyrelle::action {

// The Pyrelle catalogue on top of the slot game layer's: the pay table of the bet, the wheels'
// set-up and the bonus step's two actions, all for the game view; a payline win may carry the
// game's LineWinBonus.
class ActionCreator : public common::actions::BrivaneActionCreator {
public:
    using BrivaneActionCreator::BrivaneActionCreator;

    void configureActions() override;

    static const std::string SET_WINTABLE;
    static const std::string BONUS_WIN;
    static const std::string INIT_BONUS_REEL_POSITION;
    static const std::string BONUS_WIN_STOP;

    // The game's own actions in the order they are defined.
    static const std::vector<GameAction>& gameActions();
};

} // namespace pyrelle::action
