#include "halvanelib/GameStateLogic.h"

#include "common/models/WinTable.h"
#include "halvanelib/ActionCreator.h"

namespace halvanelib {

void GameStateLogic::setGameBetState() {
    if (const auto config = SlotConfigModel()) {
        raise(ActionCreator::SET_WINTABLE, std::make_shared<common::models::WinTable>(*config));
    }
}

} // namespace halvanelib
