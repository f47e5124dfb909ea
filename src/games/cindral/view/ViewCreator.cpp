/*
 * Supplies the view layer with the game's GUI class, its mediator class and the list of actions
 * routed to that mediator. configureViews ties the three together in a single registration for the
 * vertical panel.
 */
#include "games/cindral/view/ViewCreator.h"

#include "games/cindral/action/CNDActionCreator.h"
#include "games/cindral/symbol/Game.h"
#include "games/cindral/view/GameMediator.h"
#include "games/quellorylib/action/ActionCreator.h"
#include "slotgame/common/actions/BrivaneActionCreator.h"

namespace cindral::view {

using A = common::actions::BrivaneActionCreator;
using Q = quellorylib::action::ActionCreator;
using online::mvc::client::interfaces::views::GuiClassPtr;
using online::mvc::client::interfaces::views::MediatorClass;
using online::mvc::client::interfaces::views::MediatorClassPtr;

GuiClassPtr ViewCreator::GAME_Class() {
    return symbol::Game::guiClass();
}

MediatorClassPtr ViewCreator::GAME_MEDIATOR_Class() {
    return MediatorClass::of<GameMediator>("cindral.GameMediator");
}

const std::vector<const std::string*>& ViewCreator::gameMediatorActions() {
    // Built on the first call and shared by later ones. The entries are addresses of the action
    // creators' static id strings, so an action added here needs an id with static lifetime, not a
    // temporary.
    static const std::vector<const std::string*> actions = withSlotRoundRoutes({
        &A::SET_BET_ACTION,
        &action::CNDActionCreator::SET_WINTABLE,
        &Q::NO_WINLINE_OCCURED,
        &Q::FREE_GAMES_WON,
        &Q::SCATTER_WIN_X3,
        &Q::FREE_GAME_OCCURED,
        &Q::ENTER_FREE_GAME,
        &Q::LEAVE_LAST_FREE_GAME,
    });
    return actions;
}

void ViewCreator::configureViews() {
    configureGameView(Panel::Vertical, GAME_Class(), GAME_MEDIATOR_Class(), gameMediatorActions());
}

} // namespace cindral::view
