#pragma once

#include "slotgame/common/actions/BrivaneActionCreator.h"

#include <string>
#include <vector>

namespace dravosklib::action {

// The Dravosk actions on top of the slot game layer's: the pay table of the bet, the steps of
// the win chain after the payline wins, and the steps around free games. It also defines the
// layer's doubled-win id, which the layer names but leaves undefined, so that the step reaches
// the view instead of being dropped while the chain waits for its answer.
class ActionCreator : public common::actions::BrivaneActionCreator {
public:
    using BrivaneActionCreator::BrivaneActionCreator;

    void configureActions() override;

    static const std::string SET_WINTABLE;
    static const std::string FREE_GAMES_WON;
    static const std::string SCATTER_WIN_X2;
    static const std::string ENTER_FREE_GAME;
    static const std::string LEAVE_LAST_FREE_GAME;
    static const std::string UPDATE_STATE;

    // The library's seven actions in the order they are defined.
    static const std::vector<GameAction>& gameActions();
};

} // namespace dravosklib::action
