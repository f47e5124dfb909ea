#pragma once

#include "games/halvane/symbol/Winplan.h"
#include "games/halvanelib/Constants.h"
#include "mvc/online/mvc/client/interfaces/views/IGui.h"
#include "platform/display/DisplayObject.h"
#include "slotgame/common/view/ArtGameClip.h"

#include <array>
#include <memory>
#include <string>

namespace halvane::symbol {

// The graphic of the game view, drawn from the art's class "Game", which is authored in the
// landscape frame and turned.
class Game : public common::view::ArtGameClip {
public:
    static constexpr const char* ART_CLASS = "Game";
    static constexpr int REELS = halvanelib::Constants::NUM_REELS;
    using ReelNames = std::array<const char*, REELS>;

    static constexpr ReelNames reel = {"reel1", "reel2", "reel3", "reel4", "reel5"};
    static constexpr ReelNames reelDimmer = {"reelDimmer1", "reelDimmer2", "reelDimmer3", "reelDimmer4",
                                             "reelDimmer5"};
    static constexpr ReelNames win = {"win1", "win2", "win3", "win4", "win5"};
    static constexpr ReelNames winBorder = {"winBorder1", "winBorder2", "winBorder3", "winBorder4",
                                            "winBorder5"};
    static constexpr ReelNames jokerReel = {"jokerReel1", "jokerReel2", "jokerReel3", "jokerReel4",
                                            "jokerReel5"};
    static constexpr const char* winLinesBackgroundPlaceHolder = "winLinesBackgroundPlaceHolder";
    static constexpr const char* winLinesPlaceHolder = "winLinesPlaceHolder";
    static constexpr const char* winX2 = "winX2";
    static constexpr const char* winplan = "winplan";
    static constexpr const char* wheelBetValue = "wheelBetValue";
    static constexpr const char* youWon = "youWon";

    // A new game clip drawn from the art, its doubled-win clip stopped at frame 1 and hidden.
    // Needs the tween engine of the current loop (the pay table's idle cycles).
    static std::shared_ptr<Game> create();
    // The views factory's class of the clip.
    static online::mvc::client::interfaces::views::GuiClassPtr guiClass();

    struct Key {
    private:
        Key() = default;
        friend class Game;
    };
    explicit Game(Key) {}

    // The marker of the lowest bet level to the left of the reels and the one to their right.
    platform::display::DisplayObjectPtr betValueLeft() const;
    platform::display::DisplayObjectPtr betValueRight() const;
    Winplan& winplanClip() const { return *_winplan; }

    std::string className() const override { return "halvane.Game"; }

private:
    platform::display::DisplayObjectPtr marker(const char* name) const;

    std::unique_ptr<Winplan> _winplan;
};

} // namespace halvane::symbol
