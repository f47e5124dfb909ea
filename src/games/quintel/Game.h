#pragma once

#include "games/quintel/FreeSpin.h"
#include "games/quintel/StaticBackgroundElements.h"
#include "games/quintel/Winplan.h"
#include "mvc/online/mvc/client/interfaces/views/ViewBaseVexel.h"
#include "platform/display/Sprite.h"

#include <array>
#include <memory>
#include <string>

namespace quintel {

// The graphic of the game view, drawn from the art's class "Game". The reel holders, their win
// and win background holders share the origin of their reel's top cell; the line holders (and
// the dim lines' holder in the background) the origin of reel 1's top cell.
class Game : public online::mvc::client::interfaces::views::ViewBaseVexel {
public:
    static constexpr const char* ART_CLASS = "Game";
    static constexpr int REELS = 3;
    static constexpr int bonusFrameRate = 25;
    static constexpr int winX2FrameRate = 30;

    static constexpr std::array<const char*, REELS> REEL = {"reel1", "reel2", "reel3"};
    static constexpr std::array<const char*, REELS> REEL_WIN = {"reelWin1", "reelWin2", "reelWin3"};
    static constexpr std::array<const char*, REELS> REEL_WIN_BACKGROUND = {
        "reelWinBackground1", "reelWinBackground2", "reelWinBackground3"};
    static constexpr const char* WINLINES = "winlines";
    static constexpr const char* WIN_LINES_PLACE_HOLDER = "winLinesPlaceHolder";
    static constexpr const char* WIN_LINES_PLACE_HOLDER_LOW = "winLinesPlaceHolderLow";
    static constexpr const char* BACKGROUND_ELEMENTS = "backgroundElements";
    static constexpr const char* WINPLAN = "winplan";
    static constexpr const char* FREE_GAME = "freeGame";
    static constexpr const char* WIN_X2 = "winX2";
    static constexpr const char* BONUS_HIGHLIGHT_L = "bonusHighlightL";
    static constexpr const char* BONUS_HIGHLIGHT_R = "bonusHighlightR";

    // A new game clip drawn from the art, with both bonus highlights stopped at their first frame
    // and hidden. Made only here: the art's children need the clip to be owned before they join.
    static std::shared_ptr<Game> create();
    // The views factory's class of the clip.
    static online::mvc::client::interfaces::views::GuiClassPtr guiClass();

    struct Key {
    private:
        Key() = default;
        friend class Game;
    };
    explicit Game(Key) {}

    // Holders by reel index from 0; null outside 0 to 2.
    std::shared_ptr<platform::display::Sprite> reel(int index) const;
    std::shared_ptr<platform::display::Sprite> reelWin(int index) const;
    std::shared_ptr<platform::display::Sprite> reelWinBackground(int index) const;
    const std::shared_ptr<platform::display::Sprite>& winlines() const { return _winlines; }
    const std::shared_ptr<platform::display::Sprite>& winLinesPlaceHolder() const {
        return _winLinesPlaceHolder;
    }
    const std::shared_ptr<platform::display::Sprite>& winLinesPlaceHolderLow() const {
        return _winLinesPlaceHolderLow;
    }
    const StaticBackgroundElements& backgroundElements() const { return *_backgroundElements; }
    const Winplan& winplan() const { return *_winplan; }
    const FreeSpin& freeGame() const { return *_freeGame; }
    const platform::display::MovieClipPtr& winX2() const { return _winX2; }
    const platform::display::MovieClipPtr& bonusHighlightL() const { return _bonusHighlightL; }
    const platform::display::MovieClipPtr& bonusHighlightR() const { return _bonusHighlightR; }

    std::string className() const override { return "Game"; }

private:
    void drawArt();
    using Holders = std::array<std::shared_ptr<platform::display::Sprite>, REELS>;
    Holders holders(const std::array<const char*, REELS>& names) const;

    Holders _reels;
    Holders _reelWins;
    Holders _reelWinBackgrounds;
    std::shared_ptr<platform::display::Sprite> _winlines;
    std::shared_ptr<platform::display::Sprite> _winLinesPlaceHolder;
    std::shared_ptr<platform::display::Sprite> _winLinesPlaceHolderLow;
    std::unique_ptr<StaticBackgroundElements> _backgroundElements;
    std::unique_ptr<Winplan> _winplan;
    std::unique_ptr<FreeSpin> _freeGame;
    platform::display::MovieClipPtr _winX2;
    platform::display::MovieClipPtr _bonusHighlightL;
    platform::display::MovieClipPtr _bonusHighlightR;
};

} // namespace quintel
