/*
 * Names the library's actions and ties them to the models they carry. configureActions lets the
 * base define its actions, then defines the payline win with the library's LineWin, and last adds
 * the table from gameActions.
 */
#include "games/quintellib/ActionCreator.h"

#include "games/quintellib/BetUpdate.h"
#include "games/quintellib/LineWin.h"
#include "slotgame/common/models/FreeGameInfo.h"

namespace quintellib {

using online::mvc::client::interfaces::actions::ModelClass;

const std::string ActionCreator::UPDATE_BET = "ActionCreator.UPDATE_BET";
const std::string ActionCreator::END_WIN_LINES = "ActionCreator.END_WIN_LINES";
const std::string ActionCreator::WIN_X2 = "ActionCreator.WIN_X2";
const std::string ActionCreator::ENTER_FREE_GAME = "ActionCreator.ENTER_FREE_GAME";
const std::string ActionCreator::FREE_GAMES_STOPPED = "ActionCreator.FREE_GAMES_STOPPED";

// The table is built at the first call and kept. Its entries hold the addresses of the id strings,
// not copies; a null class marks an action that the win chain raises without a model.
const std::vector<ActionCreator::GameAction>& ActionCreator::gameActions() {
    static const std::vector<GameAction> actions = [] {
        const auto freeGameInfo = ModelClass::of<common::models::FreeGameInfo>("FreeGameInfo");
        return std::vector<GameAction>{
            {&UPDATE_BET, ModelClass::of<BetUpdate>("BetUpdate")},
            {&WIN_X2, nullptr},
            {&END_WIN_LINES, nullptr},
            {&ENTER_FREE_GAME, freeGameInfo},
            {&FREE_GAMES_STOPPED, freeGameInfo},
        };
    }();
    return actions;
}

void ActionCreator::configureActions() {
    // Runs first, so that the definition of the payline win below is the later one.
    BrivaneActionCreator::configureActions();
    // The payline win carries no injected data, so its second definition loses nothing.
    _actionsFactory->defineAction(WINLINE_ANIMATION_ACTION, ModelClass::of<LineWin>("quintellib.LineWin"));
    defineGameActions(gameActions());
}

} // namespace quintellib
