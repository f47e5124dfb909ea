/*
 * Wraps the clip that the Cindral library gives for ART_CLASS and finds its named parts by type.
 * create() makes the object and then attaches the art through drawArt(), which has to come before
 * the lookups, as they dereference _art. A part that is missing or of another type is replaced by
 * an empty object that bears the name but is not added to the art.
 */
#include "cindral/symbol/Game.h"

#include "cindral/symbol/ReelSymbols.h"
#include "platform/display/Sprite.h"

namespace cindral::symbol {

namespace {

template <typename T>
std::shared_ptr<T> childOr(const platform::display::DisplayObjectContainer& art, const std::string& name) {
    if (auto found = std::dynamic_pointer_cast<T>(art.getChildByName(name))) {
        return found;
    }
    return nullptr;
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
    // The cast gives null when the instance is no container. The empty clip keeps _art non-null
    // for the lookups.
    if (!_art) {
        _art = std::make_shared<platform::display::MovieClip>();
    }
    addChild(_art);
}

std::shared_ptr<platform::display::DisplayObjectContainer> Game::holder(const std::string& name) const {
    if (auto found = childOr<platform::display::DisplayObjectContainer>(*_art, name)) {
        return found;
    }
    auto standIn = std::make_shared<platform::display::Sprite>();
    standIn->setName(name);
    return standIn;
}

std::shared_ptr<platform::display::DisplayObjectContainer>
Game::holder(const std::array<const char*, REELS>& names, int index) const {
    // An index outside 0 to REELS - 1 gives null, unlike the lookup by name, so callers must
    // check.
    if (index < 0 || index >= REELS) {
        return nullptr;
    }
    return holder(names[static_cast<std::size_t>(index)]);
}

platform::display::MovieClipPtr Game::clip(const std::string& name) const {
    if (auto found = childOr<platform::display::MovieClip>(*_art, name)) {
        return found;
    }
    auto standIn = std::make_shared<platform::display::MovieClip>();
    standIn->setName(name);
    return standIn;
}

std::shared_ptr<platform::display::TextField> Game::text(const std::string& name) const {
    if (auto found = childOr<platform::display::TextField>(*_art, name)) {
        return found;
    }
    auto standIn = std::make_shared<platform::display::TextField>();
    standIn->setName(name);
    return standIn;
}

} // namespace cindral::symbol
