/*
 * Gives the framework what it needs to put up the Astrevo view: the class of the graphic, the
 * class of the mediator and the actions routed to it, joined for the horizontal panel in
 * configureViews.
 */
#include "games/astrevo/view/ViewCreator.h"

#include "games/astrevo/action/ActionCreator.h"
#include "games/astrevo/view/Game.h"
#include "games/astrevo/view/GameMediator.h"

namespace astrevo::view {

using V = astrevo::action::ActionCreator;
using online::mvc::client::interfaces::views::GuiClassPtr;
using online::mvc::client::interfaces::views::MediatorClass;
using online::mvc::client::interfaces::views::MediatorClassPtr;

GuiClassPtr ViewCreator::GAME_Class() {
    return Game::guiClass();
}

MediatorClassPtr ViewCreator::GAME_MEDIATOR_Class() {
    return MediatorClass::of<GameMediator>("astrevo.GameMediator");
}

const std::vector<const std::string*>& ViewCreator::gameMediatorActions() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid for every caller.
    static const std::vector<const std::string*> actions = withSlotRoundRoutes({
        &V::SET_WINTABLE,
        &V::FREE_GAMES_WON,
        &V::ENTER_FREE_GAME,
        &V::LEAVE_LAST_FREE_GAME,
        &V::UPDATE_STATE,
    });
    return actions;
}

void ViewCreator::configureViews() {
    configureGameView(Panel::Horizontal, GAME_Class(), GAME_MEDIATOR_Class(), gameMediatorActions());
}

} // namespace astrevo::view
