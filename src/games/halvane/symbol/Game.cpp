/*
 * Draws the game clip from the art and gives access to the parts that need more than a lookup by
 * name.
 */
#include "games/halvane/symbol/Game.h"

#include "games/halvane/symbol/ReelSymbols.h"
#include "platform/display/Sprite.h"

namespace halvane::symbol {

std::shared_ptr<Game> Game::create() {
    auto game = std::make_shared<Game>(Key{});
    game->drawArt(ReelSymbols::LIBRARY, ART_CLASS);
    // Comes after drawArt, because the pay table clip is looked up among the children drawn there.
    game->_winplan = std::make_unique<Winplan>(game->clip(winplan));
    const auto doubled = game->clip(winX2);
    doubled->gotoAndStop(1);
    doubled->setVisible(false);
    return game;
}

online::mvc::client::interfaces::views::GuiClassPtr Game::guiClass() {
    return std::make_shared<const online::mvc::client::interfaces::views::GuiClass>(
        online::mvc::client::interfaces::views::GuiClass{ART_CLASS, [] { return create(); }});
}

platform::display::DisplayObjectPtr Game::betValueLeft() const {
    return marker(OtherArt::BET_VALUE_LEFT);
}

platform::display::DisplayObjectPtr Game::betValueRight() const {
    return marker(OtherArt::BET_VALUE_RIGHT);
}

platform::display::DisplayObjectPtr Game::marker(const char* name) const {
    if (auto found = holder(wheelBetValue)->getChildByName(name)) {
        return found;
    }
    // Where the art lacks the marker, the caller gets a fresh sprite that is not added to the
    // holder, so it can be moved without a null check.
    auto standIn = std::make_shared<platform::display::Sprite>();
    standIn->setName(name);
    return standIn;
}

} // namespace halvane::symbol
