/*
 * Ties the game's GUI class and mediator class to the horizontal panel, together with the list of
 * actions that reach the mediator. configureViews gathers these pieces and passes them to the
 * inherited configureGameView.
 */
#include "games/quintel/ViewCreator.h"

#include "games/quintel/Game.h"
#include "games/quintel/GameMediator.h"
#include "games/quintellib/ActionCreator.h"
#include "slotgame/common/actions/BrivaneActionCreator.h"

namespace quintel {

using A = common::actions::BrivaneActionCreator;
using Q = quintellib::ActionCreator;
using online::mvc::client::interfaces::views::GuiClassPtr;
using online::mvc::client::interfaces::views::MediatorClass;
using online::mvc::client::interfaces::views::MediatorClassPtr;

GuiClassPtr ViewCreator::GAME_Class() {
    return Game::guiClass();
}

MediatorClassPtr ViewCreator::GAME_MEDIATOR_Class() {
    return MediatorClass::of<GameMediator>("quintel.GameMediator");
}

const std::vector<const std::string*>& ViewCreator::gameMediatorActions() {
    // Built on the first call and kept from then on, so the returned reference stays valid. The
    // entries point at the action id strings and do not copy them, so those strings must outlive
    // the list.
    static const std::vector<const std::string*> actions = withSlotRoundRoutes({
        &Q::UPDATE_BET,
        &Q::WIN_X2,
        &Q::END_WIN_LINES,
        &Q::ENTER_FREE_GAME,
        &Q::FREE_GAMES_STOPPED,
        &A::START_GAMBLE_ACTION,
        &A::END_GAMBLE_ACTION,
    });
    return actions;
}

void ViewCreator::configureViews() {
    configureGameView(Panel::Horizontal, GAME_Class(), GAME_MEDIATOR_Class(), gameMediatorActions());
}

} // namespace quintel
