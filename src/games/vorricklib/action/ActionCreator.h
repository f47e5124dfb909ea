#pragma once

#include "slotgame/common/actions/BrivaneActionCreator.h"

#include <string>
#include <vector>

namespace vorricklib::action {

// The Vorrick actions on top of the slot game layer's: the pay table of the bet just set, the
// pause after the last payline win, and the state update after each game.
class ActionCreator : public common::actions::BrivaneActionCreator {
public:
    using BrivaneActionCreator::BrivaneActionCreator;

    void configureActions() override;

    static const std::string SET_WINTABLE;
    static const std::string ALL_WIN_LINES_DONE;
    static const std::string UPDATE_STATE;

    // The game's own actions in the order they are defined.
    static const std::vector<GameAction>& gameActions();
};

} // namespace vorricklib::action
