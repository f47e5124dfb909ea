#pragma once

#include "games/halvanelib/Constants.h"
#include "platform/display/DisplayObject.h"

#include <array>
#include <string>

namespace halvane::symbol {

// The symbol art by symbol id: the stills of the symbol set (ids 0 to 8) and the win clips
// (ids 0 to 7; the joker has none).
struct ReelSymbols {
    // The clip library of the game's art.
    static constexpr const char* LIBRARY = "halvane";

    // A new instance of the art class of that name; an empty clip where the art lacks it.
    static platform::display::DisplayObjectPtr create(const std::string& className);

    static constexpr std::array<const char*, halvanelib::Constants::NUM_SYMBOLS> STILLS = {
        "reelSeven", "reelMelon",  "reelGrape",   "reelPlum", "reelOrange",
        "reelLemon", "reelCherry", "reelScatter", "reelJoker"};
    static constexpr std::array<const char*, halvanelib::Constants::NUM_WIN_SYMBOLS> WINS = {
        "winSeven", "winMelon", "winGrape", "winPlum", "winOrange", "winLemon", "winCherry", "winScatter"};
};

// The joker's clips and the arrows of its path.
struct JokerSymbol {
    static constexpr const char* JOKER_ANIMATION = "jokerAnimation";
    // Forwards from a cell to its right-hand neighbour, standing on the left cell.
    static constexpr const char* JOKER_ANIMATION_LEFT_RIGHT = "jokerAnimationLeftRight";
    // Forwards from a cell to the one below, standing on the upper cell.
    static constexpr const char* JOKER_ANIMATION_UP_DOWN = "jokerAnimationUpDown";
    static constexpr const char* ARROW_LEFT = "arrowLeft";
    static constexpr const char* ARROW_RIGHT = "arrowRight";
    static constexpr const char* ARROW_UP = "arrowUp";
    static constexpr const char* ARROW_DOWN = "arrowDown";
    static constexpr std::array<const char*, 7> ALL = {JOKER_ANIMATION,
                                                       JOKER_ANIMATION_LEFT_RIGHT,
                                                       JOKER_ANIMATION_UP_DOWN,
                                                       ARROW_LEFT,
                                                       ARROW_RIGHT,
                                                       ARROW_UP,
                                                       ARROW_DOWN};
};

// Art without behaviour of its own.
struct OtherArt {
    static constexpr const char* REEL_DIMMER = "ReelDimmer";
    static constexpr const char* WINPLAN = "Winplan";
    static constexpr const char* WINLINE_BET_OBJECT = "WinlineBetObject";
    static constexpr const char* BET_VALUE_LEFT = "betValueLeft";
    static constexpr const char* BET_VALUE_RIGHT = "betValueRight";
};

} // namespace halvane::symbol
