/*
 * Ties the game's clip, its mediator and the routed actions together in one configureGameView()
 * call. Both class getters are virtual, so a derived creator can swap either one and keep the
 * routing.
 */
#include "games/velkara/view/ViewCreator.h"

#include "games/dravosklib/action/ActionCreator.h"
#include "games/velkara/symbol/Game.h"
#include "games/velkara/view/GameMediator.h"

namespace velkara::view {

using D = dravosklib::action::ActionCreator;
using online::mvc::client::interfaces::views::GuiClassPtr;
using online::mvc::client::interfaces::views::MediatorClass;
using online::mvc::client::interfaces::views::MediatorClassPtr;

GuiClassPtr ViewCreator::GAME_Class() const {
    return symbol::Game::guiClass();
}

MediatorClassPtr ViewCreator::GAME_MEDIATOR_Class() const {
    return MediatorClass::of<GameMediator>("velkara.GameMediator");
}

const std::vector<const std::string*>& ViewCreator::gameMediatorActions() {
    // Built on the first call and shared afterwards; the entries point at the ActionCreator's
    // strings rather than copying them.
    static const std::vector<const std::string*> actions = withSlotRoundRoutes({
        &D::SET_WINTABLE,
        &D::WIN_X2,
        &D::FREE_GAMES_WON,
        &D::SCATTER_WIN_X2,
        &D::ENTER_FREE_GAME,
        &D::LEAVE_LAST_FREE_GAME,
        &D::UPDATE_STATE,
    });
    return actions;
}

void ViewCreator::configureViews() {
    // gameMediatorActions() is static, so a subclass that needs other actions has to override
    // configureViews() itself.
    configureGameView(Panel::Horizontal, GAME_Class(), GAME_MEDIATOR_Class(), gameMediatorActions());
}

} // namespace velkara::view
