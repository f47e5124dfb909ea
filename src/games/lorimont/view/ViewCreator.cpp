/*
 * Fills two slots of Velkara's view registry: the game clip is Velkara's symbol class bound to
 * Lorimont's library name, and the mediator is registered under Lorimont's own name.
 */
#include "games/lorimont/view/ViewCreator.h"

#include "games/lorimont/view/GameMediator.h"
#include "games/velkara/symbol/Game.h"

namespace lorimont::view {

online::mvc::client::interfaces::views::GuiClassPtr ViewCreator::GAME_Class() const {
    return velkara::symbol::Game::guiClass(GameMediator::LIBRARY);
}

online::mvc::client::interfaces::views::MediatorClassPtr ViewCreator::GAME_MEDIATOR_Class() const {
    return online::mvc::client::interfaces::views::MediatorClass::of<GameMediator>("lorimont.GameMediator");
}

} // namespace lorimont::view
