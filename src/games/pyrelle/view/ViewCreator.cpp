/*
 * Ties the game's view class to its mediator and to the list of actions that mediator is
 * registered for. configureViews passes all three to configureGameView in one call, for the
 * vertical panel.
 */
#include "games/pyrelle/view/ViewCreator.h"

#include "games/pyrelle/action/ActionCreator.h"
#include "games/pyrelle/symbol/Game.h"
#include "games/pyrelle/view/GameMediator.h"
#include "slotcommon/games/slot/common/actions/SlotCommonActionsCreator.h"

namespace pyrelle::view {

using P = action::ActionCreator;
using online::mvc::client::interfaces::views::GuiClassPtr;
using online::mvc::client::interfaces::views::MediatorClass;
using online::mvc::client::interfaces::views::MediatorClassPtr;

GuiClassPtr ViewCreator::GAME_Class() {
    return symbol::Game::guiClass();
}

MediatorClassPtr ViewCreator::GAME_MEDIATOR_Class() {
    return MediatorClass::of<GameMediator>("pyrelle.GameMediator");
}

// The entries point at the id strings themselves instead of copying them, so the strings must
// outlive this list, which static members do. The list is built on the first call and the same one
// is returned afterwards.
const std::vector<const std::string*>& ViewCreator::gameMediatorActions() {
    static const std::vector<const std::string*> actions = {
        &games::slot::common::actions::SlotCommonActionsCreator::START_SPINNING_ACTION,
        &P::STOP_SPINNING,
        &P::WINLINE_ANIMATION_ACTION,
        &P::RESET_WIN_PRESENTATION_ACTION,
        &P::INIT_SLOT_GAME,
        &P::SHOW_WINPLAN_ACTION,
        &P::HIDE_WINPLAN_ACTION,
        &P::STOP_BACKGROUND_WIN_PRESENTATION_ACTION,
        &P::SET_WINTABLE,
        &P::BONUS_WIN,
        &P::INIT_BONUS_REEL_POSITION,
        &P::BONUS_WIN_STOP,
    };
    return actions;
}

void ViewCreator::configureViews() {
    configureGameView(Panel::Vertical, GAME_Class(), GAME_MEDIATOR_Class(), gameMediatorActions());
}

} // namespace pyrelle::view
