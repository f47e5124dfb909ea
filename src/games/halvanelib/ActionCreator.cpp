/*
 * Defines the names of the game's actions and pairs each with the model class of its payload. The
 * logic classes raise actions by these names, and configureActions() registers the pairs on top of
 * the inherited ones.
 */
#include "games/halvanelib/ActionCreator.h"

#include "games/halvanelib/JokerFinished.h"
#include "games/halvanelib/JokerRoundStep.h"
#include "games/halvanelib/ScatterWin.h"
#include "slotgame/common/models/WinTable.h"

namespace halvanelib {

using online::mvc::client::interfaces::actions::ModelClass;

const std::string ActionCreator::SET_WINTABLE = "ActionCreator.SET_WINTABLE";
const std::string ActionCreator::WIN_X2 = "ActionCreator.WIN_X2";
const std::string ActionCreator::JOKER_ROUND_OCCURED = "ActionCreator.JOKER_ROUND_OCCURED";
const std::string ActionCreator::JOKER_ROUND_STEP = "ActionCreator.JOKER_ROUND_STEP";
const std::string ActionCreator::JOKER_ROUND_FINISHED = "JOKER_ROUND_FINISHED";
const std::string ActionCreator::WIN_SCATTER = "ActionCreator.WIN_SCATTER";
const std::string ActionCreator::ALL_WINS_DONE = "ActionCreatorHalvane.ALL_WINS_DONE";

const std::vector<ActionCreator::GameAction>& ActionCreator::gameActions() {
    // A null model class marks an action sent by name alone, as WinAnimationLogic raises WIN_X2,
    // JOKER_ROUND_OCCURED and ALL_WINS_DONE. For the others the class has to match the object
    // given to raise(): SET_WINTABLE, for example, carries a WinTable.
    static const std::vector<GameAction> actions = {
        {&SET_WINTABLE, ModelClass::of<common::models::WinTable>("WinTable")},
        {&WIN_X2, nullptr},
        {&JOKER_ROUND_OCCURED, nullptr},
        {&JOKER_ROUND_STEP, ModelClass::of<JokerRoundStep>("JokerRoundStep")},
        {&JOKER_ROUND_FINISHED, ModelClass::of<JokerFinished>("JokerFinished")},
        {&WIN_SCATTER, ModelClass::of<ScatterWinList>("ScatterWinList")},
        {&ALL_WINS_DONE, nullptr},
    };
    return actions;
}

void ActionCreator::configureActions() {
    // The inherited actions are defined first, then the game's own.
    BrivaneActionCreator::configureActions();
    defineGameActions(gameActions());
}

} // namespace halvanelib
