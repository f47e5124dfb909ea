/*
 * Defines the game's own actions on top of the shared catalogue and ties each name to the model
 * class it carries. The logic classes raise these names with a matching model, so a name and its
 * model type have to change together here and at the raising call.
 */
#include "games/pyrelle/action/ActionCreator.h"

#include "games/pyrelle/model/BonusWin.h"
#include "games/pyrelle/model/WheelBonusStop.h"
#include "games/pyrelle/model/WinTable.h"
#include "slotgame/common/models/LineWin.h"
#include "slotgame/common/models/RoundModels.h"

namespace pyrelle::action {

using online::mvc::client::interfaces::actions::ModelClass;

const std::string ActionCreator::SET_WINTABLE = "ActionCreator.SET_WINTABLE";
const std::string ActionCreator::BONUS_WIN = "ActionCreator.BONUS_WIN";
const std::string ActionCreator::INIT_BONUS_REEL_POSITION = "ActionCreator.INIT_BONUS_REEL_POSITION";
const std::string ActionCreator::BONUS_WIN_STOP = "ActionCreator.BONUS_WIN_STOP";

// Built on first use. The entries hold the addresses of the name constants above, not copies of
// them.
const std::vector<ActionCreator::GameAction>& ActionCreator::gameActions() {
    static const std::vector<GameAction> actions = {
        {&SET_WINTABLE, ModelClass::of<model::WinTable>("pyrelle.WinTable")},
        {&BONUS_WIN, ModelClass::of<model::WheelBonusStop>("WheelBonusStop")},
        {&INIT_BONUS_REEL_POSITION, ModelClass::of<common::models::InitSlotGameModel>("InitSlotGameModel")},
        {&BONUS_WIN_STOP, ModelClass::of<model::BonusWin>("BonusWin")},
    };
    return actions;
}

// The shared catalogue comes first, then the payline action with its model class, then the game's
// own list.
void ActionCreator::configureActions() {
    BrivaneActionCreator::configureActions();
    // Any LineWin passes, so the game's LineWinBonus does.
    _actionsFactory->defineAction(WINLINE_ANIMATION_ACTION,
                                  ModelClass::of<common::models::LineWin>("LineWin"));
    defineGameActions(gameActions());
}

} // namespace pyrelle::action
