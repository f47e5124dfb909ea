/*
 * Publishes the pay table for the bet by wrapping the current slot configuration in a new model;
 * without a configuration nothing is raised.
 */
#include "games/dravosklib/logic/GameStateLogic.h"

#include "games/dravosklib/action/ActionCreator.h"
#include "slotgame/common/models/CommonWinTable.h"

namespace dravosklib::logic {

void GameStateLogic::setGameBetState() {
    if (const auto config = SlotConfigModel()) {
        raise(action::ActionCreator::SET_WINTABLE, std::make_shared<common::models::CommonWinTable>(*config));
    }
}

} // namespace dravosklib::logic
