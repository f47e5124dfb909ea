/*
 * Registers the inherited actions first and then one more, which ties the pay-table id to the
 * WinTable model type the view casts to.
 */
#include "games/cindral/action/CNDActionCreator.h"

#include "slotgame/common/models/WinTable.h"

namespace cindral::action {

const std::string CNDActionCreator::SET_WINTABLE = "CNDActionCreator.SET_WINTABLE";

void CNDActionCreator::configureActions() {
    ActionCreator::configureActions();
    _actionsFactory->defineAction(
        SET_WINTABLE,
        online::mvc::client::interfaces::actions::ModelClass::of<common::models::WinTable>("WinTable"));
}

} // namespace cindral::action
