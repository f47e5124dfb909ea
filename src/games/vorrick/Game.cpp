/*
 * Builds the game clip from the art library and finds its pay-table entries; create() draws the
 * art first, because the indicators it then blanks are parts of it.
 */
#include "games/vorrick/Game.h"

#include "games/vorrick/ReelSymbols.h"

namespace vorrick {

std::shared_ptr<Game> Game::create() {
    auto game = std::make_shared<Game>(Key{});
    game->drawArt(ReelSymbols::LIBRARY, ART_CLASS);
    for (const char* name : winLineButtons) {
        game->clip(name)->gotoAndStop(WinlineButton::FRAME_EMPTY);
    }
    return game;
}

online::mvc::client::interfaces::views::GuiClassPtr Game::guiClass() {
    return std::make_shared<const online::mvc::client::interfaces::views::GuiClass>(
        online::mvc::client::interfaces::views::GuiClass{ART_CLASS, [] { return create(); }});
}

platform::display::MovieClipPtr Game::winplanEntry(int id) const {
    // The sign is tested before the cast, which would turn -1 into a huge index. With nine
    // entries, 8 passes and 9 gives null.
    if (id < 0 || static_cast<std::size_t>(id) >= winplanEntries.size()) {
        return nullptr;
    }
    return clipIn(*clip(winplan), winplanEntries[static_cast<std::size_t>(id)]);
}

} // namespace vorrick
