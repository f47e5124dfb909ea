#pragma once

#include "slotgame/common/dialogs/BetWin.h"
#include "slotgame/common/dialogs/GameTimeCounter.h"
#include "slotgame/common/models/Counter.h"

namespace common::dialogs {

// The play statistics of one game start, as the reality check reports them; never reset.
class GameStatistic {
public:
    // bet: points staked by accepted wagers outside portal free spins; win: points won.
    BetWin betWin;
    // Games whose accounted win was not 0.
    models::Counter winGameCounter;
    GameTimeCounter timerCounter;
    // Accepted wagers, portal free spins included.
    models::Counter gameCounter;
};

} // namespace common::dialogs
