/*
 * Defines the names of the game's own actions and the table that pairs each with the class of its
 * model. configureActions registers that table after the base class's actions.
 */
#include "games/vorricklib/action/ActionCreator.h"

#include "games/vorricklib/model/CommonWinTable.h"

namespace vorricklib::action {

using online::mvc::client::interfaces::actions::ModelClass;

const std::string ActionCreator::SET_WINTABLE = "ActionCreator.SET_WINTABLE";
const std::string ActionCreator::ALL_WIN_LINES_DONE = "ActionCreator.ALL_WIN_LINES_DONE";
const std::string ActionCreator::UPDATE_STATE = "ActionCreator.UPDATE_STATE";

const std::vector<ActionCreator::GameAction>& ActionCreator::gameActions() {
    // Stores the addresses of the names, not copies. A null class stands for an action raised
    // without a model.
    static const std::vector<GameAction> actions = {
        {&SET_WINTABLE, ModelClass::of<model::CommonWinTable>("vorricklib.CommonWinTable")},
        {&ALL_WIN_LINES_DONE, nullptr},
        {&UPDATE_STATE, nullptr},
    };
    return actions;
}

void ActionCreator::configureActions() {
    BrivaneActionCreator::configureActions();
    defineGameActions(gameActions());
}

} // namespace vorricklib::action
