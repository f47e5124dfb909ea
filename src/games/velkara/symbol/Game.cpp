/*
 * Wraps the library's art in a view and finds the art's parts by dotted path. create sets _art,
 * which the lookups start from; holder and clip both go through find and replace a failed result
 * with an empty object, so callers need no null check.
 */
#include "games/velkara/symbol/Game.h"

#include "games/velkara/symbol/GameArt.h"
#include "platform/display/Sprite.h"

namespace velkara::symbol {

std::shared_ptr<Game> Game::create(const std::string& library) {
    auto game = std::make_shared<Game>(Key{});
    game->_art = std::dynamic_pointer_cast<platform::display::DisplayObjectContainer>(
        GameArt::graphic(library, ART_CLASS)());
    if (!game->_art) {
        game->_art = std::make_shared<platform::display::MovieClip>();
    }
    game->addChild(game->_art);
    return game;
}

online::mvc::client::interfaces::views::GuiClassPtr Game::guiClass(const std::string& library) {
    // The lambda keeps its own copy of the library name, since it can run after the caller's
    // string is gone.
    return std::make_shared<const online::mvc::client::interfaces::views::GuiClass>(
        online::mvc::client::interfaces::views::GuiClass{ART_CLASS, [library] { return create(library); }});
}

// For "logoFreeGames.logo" the first turn finds the dot at 13 and looks up "logoFreeGames", then
// start becomes 14 and the second turn, finding no dot, returns the child "logo". A middle part
// that is missing or no container makes parent null and ends the loop.
platform::display::DisplayObjectPtr Game::find(const std::string& path) const {
    std::shared_ptr<platform::display::DisplayObjectContainer> parent = _art;
    std::size_t start = 0;
    while (parent) {
        const auto dot = path.find('.', start);
        auto child = parent->getChildByName(path.substr(start, dot == std::string::npos ? dot : dot - start));
        if (dot == std::string::npos) {
            return child;
        }
        parent = std::dynamic_pointer_cast<platform::display::DisplayObjectContainer>(child);
        start = dot + 1;
    }
    return nullptr;
}

std::shared_ptr<platform::display::DisplayObjectContainer> Game::holder(const std::string& path) const {
    if (auto found = std::dynamic_pointer_cast<platform::display::DisplayObjectContainer>(find(path))) {
        return found;
    }
    auto standIn = std::make_shared<platform::display::Sprite>();
    standIn->setName(path);
    return standIn;
}

platform::display::MovieClipPtr Game::clip(const std::string& path) const {
    if (auto found = std::dynamic_pointer_cast<platform::display::MovieClip>(find(path))) {
        return found;
    }
    auto standIn = std::make_shared<platform::display::MovieClip>();
    standIn->setName(path);
    return standIn;
}

} // namespace velkara::symbol
