#include "dravosklib/logic/GameStateLogic.h"

#include "common/models/CommonWinTable.h"
#include "dravosklib/action/ActionCreator.h"

namespace dravosklib::logic {

void GameStateLogic::setGameBetState() {
    if (const auto config = SlotConfigModel()) {
        raise(action::ActionCreator::SET_WINTABLE, std::make_shared<common::models::CommonWinTable>(*config));
    }
}

} // namespace dravosklib::logic
