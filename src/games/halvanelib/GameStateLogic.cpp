/*
 * Answers a bet change with a WinTable newly built from the slot configuration; without a
 * configuration nothing is raised.
 */
#include "games/halvanelib/GameStateLogic.h"

#include "games/halvanelib/ActionCreator.h"
#include "slotgame/common/models/WinTable.h"

namespace halvanelib {

void GameStateLogic::setGameBetState() {
    if (const auto config = SlotConfigModel()) {
        raise(ActionCreator::SET_WINTABLE, std::make_shared<common::models::WinTable>(*config));
    }
}

} // namespace halvanelib
