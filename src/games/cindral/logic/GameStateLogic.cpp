/*
 * Builds a pay table from the current slot configuration and raises it as an action; without a
 * configuration nothing is raised.
 */
#include "games/cindral/logic/GameStateLogic.h"

#include "games/cindral/action/CNDActionCreator.h"
#include "slotgame/common/models/WinTable.h"

namespace cindral::logic {

void GameStateLogic::setGameBetState() {
    if (const auto config = SlotConfigModel()) {
        raise(action::CNDActionCreator::SET_WINTABLE, std::make_shared<common::models::WinTable>(*config));
    }
}

} // namespace cindral::logic
