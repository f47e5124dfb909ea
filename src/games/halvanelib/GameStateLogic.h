#pragma once

#include "slotgame/common/logic/BrivaneGameStateLogic.h"

namespace halvanelib {

// The spin round of Halvane: whenever the bet is set the view gets the pay table of the bet in
// force instead of a per-bet game state, which this game does not keep.
class GameStateLogic : public common::logic::BrivaneGameStateLogic {
public:
    using BrivaneGameStateLogic::BrivaneGameStateLogic;

protected:
    void setGameBetState() override;
};

} // namespace halvanelib
