#include "games/halvane/symbol/Game.h"

#include "games/halvane/symbol/ReelSymbols.h"
#include "platform/display/Sprite.h"

namespace halvane::symbol {

namespace {

template <typename T>
std::shared_ptr<T> childOf(const platform::display::DisplayObjectContainer& art, const std::string& name) {
    return std::dynamic_pointer_cast<T>(art.getChildByName(name));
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
    _art =
        std::dynamic_pointer_cast<platform::display::DisplayObjectContainer>(ReelSymbols::create(ART_CLASS));
    if (!_art) {
        _art = std::make_shared<platform::display::MovieClip>();
    }
    addChild(_art);
    _winplan = std::make_unique<Winplan>(clip(winplan));
    const auto doubled = clip(winX2);
    doubled->gotoAndStop(1);
    doubled->setVisible(false);
}

std::shared_ptr<platform::display::DisplayObjectContainer> Game::holder(const std::string& name) const {
    if (auto found = childOf<platform::display::DisplayObjectContainer>(*_art, name)) {
        return found;
    }
    auto standIn = std::make_shared<platform::display::Sprite>();
    standIn->setName(name);
    return standIn;
}

std::shared_ptr<platform::display::DisplayObjectContainer> Game::holder(const ReelNames& names,
                                                                        int index) const {
    if (index < 0 || index >= REELS) {
        return nullptr;
    }
    return holder(names[static_cast<std::size_t>(index)]);
}

platform::display::MovieClipPtr Game::clip(const std::string& name) const {
    if (auto found = childOf<platform::display::MovieClip>(*_art, name)) {
        return found;
    }
    auto standIn = std::make_shared<platform::display::MovieClip>();
    standIn->setName(name);
    return standIn;
}

platform::display::DisplayObjectPtr Game::betValueLeft() const {
    return marker(OtherArt::BET_VALUE_LEFT);
}

platform::display::DisplayObjectPtr Game::betValueRight() const {
    return marker(OtherArt::BET_VALUE_RIGHT);
}

platform::display::DisplayObjectPtr Game::marker(const char* name) const {
    if (const auto markers = childOf<platform::display::DisplayObjectContainer>(*_art, wheelBetValue)) {
        if (auto found = markers->getChildByName(name)) {
            return found;
        }
    }
    auto standIn = std::make_shared<platform::display::Sprite>();
    standIn->setName(name);
    return standIn;
}

} // namespace halvane::symbol
