/*
 * Ties the game's gui class, its mediator and the actions routed to that mediator together.
 * configureViews passes all three to the base class in one call, with the vertical panel.
 */
#include "games/vorrick/view/ViewCreator.h"

#include "games/vorrick/Game.h"
#include "games/vorrick/GameMediator.h"
#include "games/vorricklib/action/ActionCreator.h"

namespace vorrick::view {

using V = vorricklib::action::ActionCreator;
using online::mvc::client::interfaces::views::GuiClassPtr;
using online::mvc::client::interfaces::views::MediatorClass;
using online::mvc::client::interfaces::views::MediatorClassPtr;

GuiClassPtr ViewCreator::GAME_Class() {
    return Game::guiClass();
}

MediatorClassPtr ViewCreator::GAME_MEDIATOR_Class() {
    return MediatorClass::of<GameMediator>("vorrick.GameMediator");
}

const std::vector<const std::string*>& ViewCreator::gameMediatorActions() {
    // Built on the first call and shared afterwards. The list holds pointers to the action names,
    // so an entry must be a string that outlives it, such as these static members.
    static const std::vector<const std::string*> actions = withSlotRoundRoutes({
        &V::SET_WINTABLE,
        &V::ALL_WIN_LINES_DONE,
    });
    return actions;
}

void ViewCreator::configureViews() {
    configureGameView(Panel::Vertical, GAME_Class(), GAME_MEDIATOR_Class(), gameMediatorActions());
}

} // namespace vorrick::view
