#pragma once

#include "mvc/online/mvc/client/interfaces/views/IGui.h"
#include "slotgame/common/view/ArtGameClip.h"

#include <array>
#include <memory>
#include <string>

namespace cindral::symbol {

// The graphic of the game view, drawn from the art's class "Game", which is authored in the
// landscape frame and turned.
class Game : public common::view::ArtGameClip {
public:
    static constexpr const char* ART_CLASS = "Game";
    static constexpr int REELS = 5;

    static constexpr std::array<const char*, REELS> reel = {"reel1", "reel2", "reel3", "reel4", "reel5"};
    static constexpr std::array<const char*, REELS> reelWin = {"reelWin1", "reelWin2", "reelWin3", "reelWin4",
                                                               "reelWin5"};
    static constexpr std::array<const char*, REELS> reelWinBorder = {
        "reelWinBorder1", "reelWinBorder2", "reelWinBorder3", "reelWinBorder4", "reelWinBorder5"};
    static constexpr std::array<const char*, REELS> reelFreeWin = {
        "reelFreeWin1", "reelFreeWin2", "reelFreeWin3", "reelFreeWin4", "reelFreeWin5"};
    static constexpr const char* winLinesPlaceHolder = "winLinesPlaceHolder";
    static constexpr const char* winLinesBackgroundPlaceHolder = "winLinesBackgroundPlaceHolder";
    static constexpr const char* winplan = "winplan";
    static constexpr const char* betLeft = "betLeft";
    static constexpr const char* betRight = "betRight";
    static constexpr const char* winX3Animation = "winX3Animation";
    static constexpr const char* freeGamesText = "freeGamesText";
    static constexpr const char* youWonPlaceHolder = "youWonPlaceHolder";
    static constexpr const char* helpBonusGames = "helpBonusGames";

    // A new game clip drawn from the art.
    static std::shared_ptr<Game> create();
    // The views factory's class of the clip.
    static online::mvc::client::interfaces::views::GuiClassPtr guiClass();

    struct Key {
    private:
        Key() = default;
        friend class Game;
    };
    explicit Game(Key) {}

    std::string className() const override { return "cindral.Game"; }
};

} // namespace cindral::symbol
