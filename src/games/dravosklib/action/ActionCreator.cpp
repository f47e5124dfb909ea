/*
 * Defines the library's action ids and pairs each with the class of the model it carries.
 * configureActions registers the pairs after the base layer's own, and the logic classes raise the
 * same ids.
 */
#include "games/dravosklib/action/ActionCreator.h"

#include "games/dravosklib/model/ScatterWinX2.h"
#include "slotgame/common/models/CommonWinTable.h"
#include "slotgame/common/models/FreeGameInfo.h"

namespace dravosklib::action {

using online::mvc::client::interfaces::actions::ModelClass;

const std::string ActionCreator::SET_WINTABLE = "ActionCreator.SET_WINTABLE";
const std::string ActionCreator::FREE_GAMES_WON = "ActionCreator.FREE_GAMES_WON";
const std::string ActionCreator::SCATTER_WIN_X2 = "ActionCreator.SCATTER_WIN_X2";
const std::string ActionCreator::ENTER_FREE_GAME = "ActionCreator.ENTER_FREE_GAME";
const std::string ActionCreator::LEAVE_LAST_FREE_GAME = "ActionCreator.LEAVE_LAST_FREE_GAME";
const std::string ActionCreator::UPDATE_STATE = "ActionCreator.UPDATE_STATE";

const std::vector<ActionCreator::GameAction>& ActionCreator::gameActions() {
    // The table is built once, on first use. It stores the ids by address, and the model class has
    // to match what the logic raises: LEAVE_LAST_FREE_GAME goes out with a Number, UPDATE_STATE
    // with no model, hence its null class. Both free game actions share one class object.
    static const std::vector<GameAction> actions = [] {
        const auto freeGameInfo = ModelClass::of<common::models::FreeGameInfo>("FreeGameInfo");
        return std::vector<GameAction>{
            {&SET_WINTABLE, ModelClass::of<common::models::CommonWinTable>("CommonWinTable")},
            {&WIN_X2, nullptr},
            {&FREE_GAMES_WON, freeGameInfo},
            {&SCATTER_WIN_X2, ModelClass::of<model::ScatterWinX2>("ScatterWinX2")},
            {&ENTER_FREE_GAME, freeGameInfo},
            {&LEAVE_LAST_FREE_GAME, ModelClass::number()},
            {&UPDATE_STATE, nullptr},
        };
    }();
    return actions;
}

void ActionCreator::configureActions() {
    BrivaneActionCreator::configureActions();
    defineGameActions(gameActions());
}

} // namespace dravosklib::action
