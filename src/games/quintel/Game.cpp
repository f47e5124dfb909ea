/*
 * Builds the game's graphic from the art and keeps its named parts for later use. create makes the
 * object first and only then calls drawArt, which moves the art's children in and looks them up by
 * name; the accessors rely on that having run. GameArt supplies an empty part for a missing child,
 * so the stored parts are not null.
 */
#include "games/quintel/Game.h"

#include "games/quintel/GameArt.h"

namespace quintel {

namespace {

using platform::display::Sprite;

std::shared_ptr<Sprite> at(const std::array<std::shared_ptr<Sprite>, Game::REELS>& holders, int index) {
    // An index out of range gives null instead of a read past the array: 2 is the last reel, 3
    // returns null.
    if (index < 0 || index >= Game::REELS) {
        return nullptr;
    }
    return holders[static_cast<std::size_t>(index)];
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
    // The children must be in place before the lookups below, or each lookup would report its part
    // missing and keep an empty one.
    GameArt::drawInto(*this, ART_CLASS);
    _reels = holders(REEL);
    _reelWins = holders(REEL_WIN);
    _reelWinBackgrounds = holders(REEL_WIN_BACKGROUND);
    _winlines = GameArt::child<Sprite>(*this, WINLINES);
    _winLinesPlaceHolder = GameArt::child<Sprite>(*this, WIN_LINES_PLACE_HOLDER);
    _winLinesPlaceHolderLow = GameArt::child<Sprite>(*this, WIN_LINES_PLACE_HOLDER_LOW);
    _backgroundElements =
        std::make_unique<StaticBackgroundElements>(GameArt::clip(*this, BACKGROUND_ELEMENTS));
    _winplan = std::make_unique<Winplan>(GameArt::clip(*this, WINPLAN));
    _freeGame = std::make_unique<FreeSpin>(GameArt::clip(*this, FREE_GAME));
    _winX2 = GameArt::clip(*this, WIN_X2);
    _bonusHighlightL = GameArt::clip(*this, BONUS_HIGHLIGHT_L);
    _bonusHighlightR = GameArt::clip(*this, BONUS_HIGHLIGHT_R);
    // The highlights stay hidden until a count-up of free games shows them.
    for (const auto& highlight : {_bonusHighlightL, _bonusHighlightR}) {
        highlight->gotoAndStop(1);
        highlight->setVisible(false);
    }
}

std::shared_ptr<Sprite> Game::reel(int index) const {
    return at(_reels, index);
}

std::shared_ptr<Sprite> Game::reelWin(int index) const {
    return at(_reelWins, index);
}

std::shared_ptr<Sprite> Game::reelWinBackground(int index) const {
    return at(_reelWinBackgrounds, index);
}

Game::Holders Game::holders(const std::array<const char*, REELS>& names) const {
    Holders found;
    for (std::size_t i = 0; i < names.size(); ++i) {
        found[i] = GameArt::child<Sprite>(*this, names[i]);
    }
    return found;
}

} // namespace quintel
