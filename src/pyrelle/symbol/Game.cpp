#include "pyrelle/symbol/Game.h"

#include "platform/display/Sprite.h"
#include "pyrelle/symbol/ReelSymbol.h"

namespace pyrelle::symbol {

namespace {

template <typename T>
std::shared_ptr<T> namedOr(const platform::display::DisplayObjectContainer* parent, const std::string& name) {
    if (auto found = parent ? std::dynamic_pointer_cast<T>(parent->getChildByName(name)) : nullptr) {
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
        ReelSymbol::graphic(ART_CLASS)());
    // Covers a graphic that is null or no container; holder dereferences _art without a test.
    if (!_art) {
        _art = std::make_shared<platform::display::MovieClip>();
    }
    addChild(_art);
}

std::shared_ptr<platform::display::DisplayObjectContainer> Game::holder(const std::string& name) const {
    if (auto found = std::dynamic_pointer_cast<platform::display::DisplayObjectContainer>(
            _art->getChildByName(name))) {
        return found;
    }
    // The search has already failed, so the null parent skips a second one.
    return namedOr<platform::display::Sprite>(nullptr, name);
}

platform::display::MovieClipPtr Game::clip(const std::string& name) const {
    return namedOr<platform::display::MovieClip>(_art.get(), name);
}

std::shared_ptr<platform::display::TextField> Game::text(const std::string& name) const {
    return namedOr<platform::display::TextField>(_art.get(), name);
}

platform::display::MovieClipPtr Game::winplanEntry(std::size_t index) const {
    const auto plan = clip(winplan);
    return namedOr<platform::display::MovieClip>(plan.get(),
                                                 index < winplanEntries.size() ? winplanEntries[index] : "");
}

platform::display::MovieClipPtr Game::winplanBonusAnimation() const {
    const auto plan = clip(winplan);
    return namedOr<platform::display::MovieClip>(plan.get(), bonusAnimation);
}

} // namespace pyrelle::symbol
