#pragma once

#include "slotgame/common/logic/BrivaneGameStateLogic.h"

namespace quintellib {

// The spin round of Quintel: one free-game counter per bet level, read from the configuration
// and shown with the pay table of the bet whenever the bet is set. Free games never forbid the
// replay of the wins behind a later gamble of the same game.
class GameStateLogic : public common::logic::BrivaneGameStateLogic {
public:
    // The custom parameters of the counters are named this, followed by the bet index.
    static constexpr const char* STATE_ID = "freeSpins_";

    explicit GameStateLogic(online::mvc::client::interfaces::logic::ILogicFactory* logicFactory);

protected:
    // The counter of the bet level: free games left "|" total, a missing or non-numeric part 0.
    platform::ObjectPtr createGameState(std::int32_t betIdx, const ConfigPtr& model) override;
    void setGameBetState() override;
};

} // namespace quintellib
