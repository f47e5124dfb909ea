/*
 * Answers a bet change by raising a new pay table built from the current slot configuration.
 */
#include "games/astrevo/logic/GameStateLogic.h"

#include "games/astrevo/action/ActionCreator.h"
#include "slotgame/common/models/CommonWinTable.h"

namespace astrevo::logic {

void GameStateLogic::setGameBetState() {
    // Without a configuration nothing is raised.
    if (const auto config = SlotConfigModel()) {
        raise(action::ActionCreator::SET_WINTABLE, std::make_shared<common::models::CommonWinTable>(*config));
    }
}

} // namespace astrevo::logic
