#pragma once

#include "slotgame/common/logic/BrivaneGameStateLogic.h"

namespace cindral::logic {

// The spin round of Cindral: the game keeps no state per bet level; the pay table of the new bet
// goes to the view after every bet setting.
class GameStateLogic : public common::logic::BrivaneGameStateLogic {
public:
    using BrivaneGameStateLogic::BrivaneGameStateLogic;

protected:
    void setGameBetState() override;
};

} // namespace cindral::logic
