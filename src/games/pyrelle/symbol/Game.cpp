/*
 * Builds the game graphic from the art library, offers it to the views factory as a class, and
 * finds clips inside the win plan. Making a Game goes through create, which draws the art right
 * after construction.
 */
#include "games/pyrelle/symbol/Game.h"

#include "games/pyrelle/symbol/ReelSymbol.h"

namespace pyrelle::symbol {

std::shared_ptr<Game> Game::create() {
    auto game = std::make_shared<Game>(Key{});
    game->drawArt(ReelSymbol::LIBRARY, ART_CLASS);
    return game;
}

online::mvc::client::interfaces::views::GuiClassPtr Game::guiClass() {
    return std::make_shared<const online::mvc::client::interfaces::views::GuiClass>(
        online::mvc::client::interfaces::views::GuiClass{ART_CLASS, [] { return create(); }});
}

platform::display::MovieClipPtr Game::winplanEntry(std::size_t index) const {
    // An index past the last entry asks for an empty name instead of reading beyond the array.
    return clipIn(*clip(winplan), index < winplanEntries.size() ? winplanEntries[index] : "");
}

platform::display::MovieClipPtr Game::winplanBonusAnimation() const {
    return clipIn(*clip(winplan), bonusAnimation);
}

} // namespace pyrelle::symbol
