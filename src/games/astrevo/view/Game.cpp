/*
 * Builds the game's root display object by moving the children of the art clip into itself, then
 * finds its parts by name. The lookups all end in ArtGameClip; those that take an index or id
 * check the range first and return null outside it.
 */
#include "games/astrevo/view/Game.h"

#include "games/astrevo/view/GameGraphics.h"
#include "slotgame/common/view/ArtGameClip.h"

namespace astrevo::view {

std::shared_ptr<Game> Game::create() {
    auto game = std::make_shared<Game>(Key{});
    game->drawArt();
    return game;
}

online::mvc::client::interfaces::views::GuiClassPtr Game::guiClass() {
    return std::make_shared<const online::mvc::client::interfaces::views::GuiClass>(
        online::mvc::client::interfaces::views::GuiClass{ART_CLASS, [] { return create(); }});
}

void Game::drawArt() {
    const auto art = std::dynamic_pointer_cast<platform::display::DisplayObjectContainer>(
        GameGraphics::graphic(ART_CLASS)());
    if (!art) {
        return;
    }
    // Adding a child to a new parent takes it out of the old one, so index 0 is the next child on
    // each pass and the loop ends once the art is empty. The layers keep their order.
    while (art->numChildren() > 0) {
        addChild(art->getChildAt(0));
    }
}

std::shared_ptr<platform::display::DisplayObjectContainer> Game::holder(const std::string& name) const {
    return common::view::ArtGameClip::holderIn(*this, name);
}

std::shared_ptr<platform::display::DisplayObjectContainer>
Game::holder(const std::array<const char*, REELS>& names, int index) const {
    if (index < 0 || index >= REELS) {
        return nullptr;
    }
    return holder(names[static_cast<std::size_t>(index)]);
}

platform::display::MovieClipPtr Game::clip(const std::string& name) const {
    return clipIn(*this, name);
}

platform::display::MovieClipPtr Game::winplanEntry(int id) const {
    if (id < 0 || static_cast<std::size_t>(id) >= winplanEntries.size()) {
        return nullptr;
    }
    return clipIn(*clip(winplan), winplanEntries[static_cast<std::size_t>(id)]);
}

platform::display::MovieClipPtr Game::clipIn(const platform::display::DisplayObjectContainer& parent,
                                             const std::string& name) {
    return common::view::ArtGameClip::clipIn(parent, name);
}

std::shared_ptr<platform::display::TextField>
Game::textIn(const platform::display::DisplayObjectContainer& parent, const std::string& name) {
    return common::view::ArtGameClip::textIn(parent, name);
}

} // namespace astrevo::view
