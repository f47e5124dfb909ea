#include "games/vorrick/Game.h"

#include "games/vorrick/ReelSymbols.h"
#include "platform/display/Sprite.h"

namespace vorrick {

namespace {

template <typename T>
std::shared_ptr<T> childOr(const platform::display::DisplayObjectContainer& parent, const std::string& name) {
    if (auto found = std::dynamic_pointer_cast<T>(parent.getChildByName(name))) {
        return found;
    }
    auto standIn = std::make_shared<T>();
    standIn->setName(name);
    return standIn;
}

} // namespace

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
    _art = std::dynamic_pointer_cast<platform::display::DisplayObjectContainer>(
        ReelSymbols::graphic(ART_CLASS)());
    if (!_art) {
        _art = std::make_shared<platform::display::MovieClip>();
    }
    addChild(_art);
    for (const char* name : winLineButtons) {
        clip(name)->gotoAndStop(WinlineButton::FRAME_EMPTY);
    }
}

std::shared_ptr<platform::display::DisplayObjectContainer> Game::holder(const std::string& name) const {
    if (auto found = std::dynamic_pointer_cast<platform::display::DisplayObjectContainer>(
            _art->getChildByName(name))) {
        return found;
    }
    auto standIn = std::make_shared<platform::display::Sprite>();
    standIn->setName(name);
    return standIn;
}

std::shared_ptr<platform::display::DisplayObjectContainer>
Game::holder(const std::array<const char*, REELS>& names, int index) const {
    if (index < 0 || index >= REELS) {
        return nullptr;
    }
    return holder(names[static_cast<std::size_t>(index)]);
}

platform::display::MovieClipPtr Game::clip(const std::string& name) const {
    return childOr<platform::display::MovieClip>(*_art, name);
}

platform::display::MovieClipPtr Game::winplanEntry(int id) const {
    if (id < 0 || static_cast<std::size_t>(id) >= winplanEntries.size()) {
        return nullptr;
    }
    return childOr<platform::display::MovieClip>(*clip(winplan),
                                                 winplanEntries[static_cast<std::size_t>(id)]);
}

} // namespace vorrick
