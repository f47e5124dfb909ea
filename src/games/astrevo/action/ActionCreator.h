#pragma once

#include "slotgame/common/actions/BrivaneActionCreator.h"

#include <string>
#include <vector>

namespace astrevo::action {

// The Astrevo actions on top of the slot game layer's: the pay table of the bet just set, the
// free-game award, each free game's start, the end of a series and the state update after each
// accounted game. The view answers each but the pay table with PRESENTATION_DONE.
class ActionCreator : public common::actions::BrivaneActionCreator {
public:
    using BrivaneActionCreator::BrivaneActionCreator;

    void configureActions() override;

    static const std::string SET_WINTABLE;
    static const std::string FREE_GAMES_WON;
    static const std::string ENTER_FREE_GAME;
    static const std::string LEAVE_LAST_FREE_GAME;
    static const std::string UPDATE_STATE;

    // The game's own actions in the order they are defined.
    static const std::vector<GameAction>& gameActions();
};

} // namespace astrevo::action
