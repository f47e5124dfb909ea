#pragma once

#include "slotgame/common/actions/BrivaneActionCreator.h"

#include <string>
#include <vector>

namespace quellorylib::action {

// The Quellory actions on top of the slot game layer's: the scatter win, the pick-a-fire, the
// free games won, the step of a game without a win, and the steps around free games. Two ids
// are defined for the games' catalogues and never sent.
class ActionCreator : public common::actions::BrivaneActionCreator {
public:
    using BrivaneActionCreator::BrivaneActionCreator;

    void configureActions() override;

    static const std::string SET_WINTABLE;
    static const std::string FREE_GAMES_WON;
    static const std::string SCATTER_WIN_X3;
    static const std::string FREE_GAME_OCCURED;
    static const std::string FREE_GAME_SELECTED;
    static const std::string ENTER_FREE_GAME;
    static const std::string LEAVE_LAST_FREE_GAME;
    static const std::string NO_WINLINE_OCCURED;

    // The library's own actions in the order they are defined.
    static const std::vector<GameAction>& gameActions();
};

} // namespace quellorylib::action
