#pragma once

#include "slotgame/common/logic/BrivaneGameStateLogic.h"

namespace astrevo::logic {

// The spin round of Astrevo: the slot game layer's, except that a bet change sends the payline
// pay table of the new bet instead of a per-bet game state, which this game does not keep.
class GameStateLogic : public common::logic::BrivaneGameStateLogic {
public:
    using BrivaneGameStateLogic::BrivaneGameStateLogic;

protected:
    void setGameBetState() override;
};

} // namespace astrevo::logic
