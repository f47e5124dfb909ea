/*
 * Answers a bet change by building a new pay table from the current configuration and raising it;
 * without a configuration nothing is raised.
 */
#include "games/vorricklib/logic/GameStateLogic.h"

#include "games/vorricklib/action/ActionCreator.h"
#include "games/vorricklib/model/CommonWinTable.h"

namespace vorricklib::logic {

void GameStateLogic::setGameBetState() {
    if (const auto config = SlotConfigModel()) {
        raise(action::ActionCreator::SET_WINTABLE, std::make_shared<model::CommonWinTable>(*config));
    }
}

} // namespace vorricklib::logic
