#pragma once

#include "devserver/game/SlotEngine.h"
#include "devserver/game/SlotGameData.h"

#include <string>
#include <utility>
#include <vector>

namespace devserver::game {

// The server's own writer of slot documents: the configuration that travels in "Slot" and the
// outcomes that travel in "SlotGameOutcome". Simple values are attributes, records and lists are
// child elements named after their member, in the order the protocol's records list them.
class SlotDocument {
public:
    // The pay table: "Base" first, then "Free_Spin" for a game with free games. counters gives
    // the free games left and in total per bet index, for a game that keeps them per bet.
    static std::string configuration(const SlotGameData& game,
                                     const std::vector<std::pair<int, int>>& counters = {});
    // bagPrizes, when not empty, is carried as the custom parameter "BagPrizes".
    static std::string outcome(const SlotGameData& game, const SlotGameResult& result,
                               const std::string& bagPrizes = "");
    // The outcome of a red/black gamble: its result and the card drawn as custom parameters.
    static std::string gambleOutcome(const std::string& slotGameId, const std::string& result,
                                     const std::string& dice, Money::Cents win);
};

} // namespace devserver::game
