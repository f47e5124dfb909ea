/*
 * Brings together the game's GUI class, its mediator class and the list of actions routed to that
 * mediator, and registers all three as one game view with a vertical panel.
 */
#include "games/halvane/view/ViewCreator.h"

#include "games/halvane/symbol/Game.h"
#include "games/halvane/view/GameMediator.h"
#include "games/halvanelib/ActionCreator.h"
#include "slotgame/common/actions/BrivaneActionCreator.h"

namespace halvane::view {

using A = common::actions::BrivaneActionCreator;
using H = halvanelib::ActionCreator;
using online::mvc::client::interfaces::views::GuiClassPtr;
using online::mvc::client::interfaces::views::MediatorClass;
using online::mvc::client::interfaces::views::MediatorClassPtr;

GuiClassPtr ViewCreator::GAME_Class() {
    return symbol::Game::guiClass();
}

MediatorClassPtr ViewCreator::GAME_MEDIATOR_Class() {
    return MediatorClass::of<GameMediator>("halvane.view.GameMediator");
}

// Built on the first call and kept for the life of the process, so the returned reference stays
// valid. The entries point to the static name strings rather than copying them;
// withSlotRoundRoutes() receives the eight names listed here.
const std::vector<const std::string*>& ViewCreator::gameMediatorActions() {
    static const std::vector<const std::string*> actions = withSlotRoundRoutes({
        &A::SET_BET_ACTION,
        &H::SET_WINTABLE,
        &H::WIN_X2,
        &H::JOKER_ROUND_OCCURED,
        &H::JOKER_ROUND_STEP,
        &H::JOKER_ROUND_FINISHED,
        &H::WIN_SCATTER,
        &H::ALL_WINS_DONE,
    });
    return actions;
}

void ViewCreator::configureViews() {
    configureGameView(Panel::Vertical, GAME_Class(), GAME_MEDIATOR_Class(), gameMediatorActions());
}

} // namespace halvane::view
