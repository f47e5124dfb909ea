#pragma once

#include "slotgame/common/logic/BrivaneGameStateLogic.h"

namespace vorricklib::logic {

// The spin round of Vorrick: the slot game layer's, except that a bet change sends the pay
// table of the new bet instead of a per-bet game state, which this game does not keep.
class GameStateLogic : public common::logic::BrivaneGameStateLogic {
public:
    using BrivaneGameStateLogic::BrivaneGameStateLogic;

protected:
    void setGameBetState() override;
};

} // namespace vorricklib::logic
