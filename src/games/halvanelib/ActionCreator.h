#pragma once

#include "slotgame/common/actions/BrivaneActionCreator.h"

#include <string>
#include <vector>

namespace halvanelib {

// The Halvane actions on top of the slot game layer's: the pay table of the bet in force, and
// the steps of the win chain with the scatter win, the joker round and the doubled win.
class ActionCreator : public common::actions::BrivaneActionCreator {
public:
    using BrivaneActionCreator::BrivaneActionCreator;

    void configureActions() override;

    static const std::string SET_WINTABLE;
    static const std::string WIN_X2;
    static const std::string JOKER_ROUND_OCCURED;
    static const std::string JOKER_ROUND_STEP;
    // Spelled without the prefix, as the game has always sent it.
    static const std::string JOKER_ROUND_FINISHED;
    static const std::string WIN_SCATTER;
    // With a prefix of its own, as the game has always sent it.
    static const std::string ALL_WINS_DONE;

    // The game's own actions in the order they are defined.
    static const std::vector<GameAction>& gameActions();
};

} // namespace halvanelib
