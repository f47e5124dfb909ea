#pragma once

#include "slotgame/common/actions/BrivaneActionCreator.h"

#include <string>
#include <vector>

namespace quintellib {

// The Quintel actions on top of the slot game layer's: a payline win carries the library's
// LineWin, and five actions of the win chain and the bet setting go to the game view.
class ActionCreator : public common::actions::BrivaneActionCreator {
public:
    using BrivaneActionCreator::BrivaneActionCreator;

    void configureActions() override;

    static const std::string UPDATE_BET;
    static const std::string END_WIN_LINES;
    static const std::string WIN_X2;
    static const std::string ENTER_FREE_GAME;
    static const std::string FREE_GAMES_STOPPED;

    // The game's own actions in the order they are defined.
    static const std::vector<GameAction>& gameActions();
};

} // namespace quintellib
