/*
 * Defines the library's action ids and pairs each with the class of the model it carries. The
 * pairs sit in one table, which configureActions registers after the base class has defined its
 * own actions.
 */
#include "games/quellorylib/action/ActionCreator.h"

#include "games/quellorylib/model/FreeGameCountInfo.h"
#include "games/quellorylib/model/FreeGameInfo.h"
#include "games/quellorylib/model/WinTable.h"
#include "slotgame/common/models/ScatterWin.h"

namespace quellorylib::action {

using online::mvc::client::interfaces::actions::ModelClass;

const std::string ActionCreator::SET_WINTABLE = "ActionCreator.SET_WINTABLE";
const std::string ActionCreator::FREE_GAMES_WON = "ActionCreator.FREE_GAMES_WON";
const std::string ActionCreator::SCATTER_WIN_X3 = "ActionCreator.SCATTER_WIN_X3";
const std::string ActionCreator::FREE_GAME_OCCURED = "ActionCreator.FREE_GAME_OCCURED";
const std::string ActionCreator::FREE_GAME_SELECTED = "ActionCreator.FREE_GAME_SELECTED";
const std::string ActionCreator::ENTER_FREE_GAME = "ActionCreator.ENTER_FREE_GAME";
const std::string ActionCreator::LEAVE_LAST_FREE_GAME = "ActionCreator.LEAVE_LAST_FREE_GAME";
const std::string ActionCreator::NO_WINLINE_OCCURED = "ActionCreator.NO_WINLINE_OCCURED";

// The table is filled by the lambda on the first call and then shared, and it holds pointers to
// the id constants, not copies. A null model class marks an action listed without a model, such as
// FREE_GAME_SELECTED.
const std::vector<ActionCreator::GameAction>& ActionCreator::gameActions() {
    static const std::vector<GameAction> actions = [] {
        // One class object serves both FREE_GAMES_WON and ENTER_FREE_GAME, which carry the same
        // model type.
        const auto freeGameInfo = ModelClass::of<model::FreeGameInfo>("quellorylib.FreeGameInfo");
        return std::vector<GameAction>{
            {&SET_WINTABLE, ModelClass::of<model::WinTable>("quellorylib.WinTable")},
            {&FREE_GAMES_WON, freeGameInfo},
            {&SCATTER_WIN_X3, ModelClass::of<common::models::ScatterWin>("ScatterWin")},
            {&FREE_GAME_OCCURED, ModelClass::of<model::FreeGameCountInfo>("FreeGameCountInfo")},
            {&FREE_GAME_SELECTED, nullptr},
            {&ENTER_FREE_GAME, freeGameInfo},
            {&LEAVE_LAST_FREE_GAME, ModelClass::number()},
            {&NO_WINLINE_OCCURED, nullptr},
        };
    }();
    return actions;
}

// This override replaces the base version, so without the explicit base call the slot game layer's
// actions would not be defined here.
void ActionCreator::configureActions() {
    BrivaneActionCreator::configureActions();
    defineGameActions(gameActions());
}

} // namespace quellorylib::action
