/*
 * Reads a free-game counter for a bet level from the configuration and, when the bet is set,
 * raises UPDATE_BET with a copy of that counter and a pay table built from the configuration.
 */
#include "games/quintellib/GameStateLogic.h"

#include "games/quintellib/ActionCreator.h"
#include "games/quintellib/BetUpdate.h"
#include "slotgame/common/models/CommonWinTable.h"
#include "slotgame/common/models/FreeGameInfo.h"

namespace quintellib {

using common::models::FreeGameInfo;

GameStateLogic::GameStateLogic(online::mvc::client::interfaces::logic::ILogicFactory* logicFactory)
    : BrivaneGameStateLogic(logicFactory) {
    prohibitBackgroundWinOnFreeSpin = false;
}

// For bet index 2 the parameter is freeSpins_2; the text "3|10" there gives 3 free games left of
// 10.
platform::ObjectPtr GameStateLogic::createGameState(std::int32_t betIdx, const ConfigPtr& model) {
    return FreeGameInfo::createFromString(getStateString(betIdx, *model, STATE_ID));
}

void GameStateLogic::setGameBetState() {
    BrivaneGameStateLogic::setGameBetState();
    const auto config = SlotConfigModel();
    // Without a configuration there is no pay table to build, so the view is not told.
    if (!config) {
        return;
    }
    // The view gets the values, never the counter that the win chain changes.
    const auto counter = std::dynamic_pointer_cast<FreeGameInfo>(CurrentGameBetState());
    // A bet level without a counter sends a new FreeGameInfo, so the update carries an object
    // either way.
    raise(ActionCreator::UPDATE_BET,
          std::make_shared<BetUpdate>(counter ? counter->clone() : std::make_shared<FreeGameInfo>(),
                                      std::make_shared<common::models::CommonWinTable>(*config)));
}

} // namespace quintellib
