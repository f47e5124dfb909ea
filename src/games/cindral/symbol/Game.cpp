/*
 * Makes the game clip in two steps, construction and then drawing, so that a caller gets it with
 * its art in place.
 */
#include "games/cindral/symbol/Game.h"

#include "games/cindral/symbol/ReelSymbols.h"

namespace cindral::symbol {

std::shared_ptr<Game> Game::create() {
    // Key can be made only inside Game, which leaves create as the way to a clip.
    auto game = std::make_shared<Game>(Key{});
    game->drawArt(ReelSymbols::LIBRARY, ART_CLASS);
    return game;
}

online::mvc::client::interfaces::views::GuiClassPtr Game::guiClass() {
    return std::make_shared<const online::mvc::client::interfaces::views::GuiClass>(
        online::mvc::client::interfaces::views::GuiClass{ART_CLASS, [] { return create(); }});
}

} // namespace cindral::symbol
