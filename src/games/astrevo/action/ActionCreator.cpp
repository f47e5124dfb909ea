/*
 * Names the game's own actions and pairs each with the model class of its payload, in one table
 * that configureActions defines on top of the inherited actions. The game's logics raise the
 * actions by these same names.
 */
#include "games/astrevo/action/ActionCreator.h"

#include "slotgame/common/models/CommonWinTable.h"
#include "slotgame/common/models/FreeGameInfo.h"

namespace astrevo::action {

using online::mvc::client::interfaces::actions::ModelClass;

const std::string ActionCreator::SET_WINTABLE = "ActionCreator.SET_WINTABLE";
const std::string ActionCreator::FREE_GAMES_WON = "ActionCreator.FREE_GAMES_WON";
const std::string ActionCreator::ENTER_FREE_GAME = "ActionCreator.ENTER_FREE_GAME";
const std::string ActionCreator::LEAVE_LAST_FREE_GAME = "ActionCreator.LEAVE_LAST_FREE_GAME";
const std::string ActionCreator::UPDATE_STATE = "ActionCreator.UPDATE_STATE";

const std::vector<ActionCreator::GameAction>& ActionCreator::gameActions() {
    // Built once, on the first call. The entries point to the name constants above instead of
    // copying them, which works because both live as long as the program.
    static const std::vector<GameAction> actions = [] {
        // The award and the start of a free game both carry the free-game record, so they share
        // one model class.
        const auto freeGameInfo = ModelClass::of<common::models::FreeGameInfo>("FreeGameInfo");
        return std::vector<GameAction>{
            {&SET_WINTABLE, ModelClass::of<common::models::CommonWinTable>("CommonWinTable")},
            {&FREE_GAMES_WON, freeGameInfo},
            {&ENTER_FREE_GAME, freeGameInfo},
            {&LEAVE_LAST_FREE_GAME, ModelClass::of<platform::Number>("Number")},
            {&UPDATE_STATE, nullptr},
        };
    }();
    return actions;
}

void ActionCreator::configureActions() {
    // The inherited actions come first, then the game's own.
    BrivaneActionCreator::configureActions();
    defineGameActions(gameActions());
}

} // namespace astrevo::action
