#pragma once

#include "games/quintellib/Constants.h"
#include "platform/display/BitmapData.h"
#include "reels/slot/animation/GraphicClass.h"

#include <array>
#include <cstdint>
#include <string>

namespace astrevo::view {

// The art of the game by role, in the clip library "astrevo"; symbol ids are the Quintel
// library's, its THREE_BAR the joker.
class GameGraphics final {
public:
    GameGraphics() = delete;

    static constexpr const char* LIBRARY = "astrevo";
    static constexpr std::int32_t JOKER = quintellib::Constants::THREE_BAR;
    using Names = std::array<const char*, quintellib::Constants::NUM_SYMBOLS>;
    static constexpr Names SYMBOLS = {"ReelSymbolCherry", "ReelSymbolDollar", "ReelSymbolOrange",
                                      "ReelSymbolPlum",   "ReelSymbolBell",   "ReelSymbolMelon",
                                      "ReelSymbolStar",   "ReelSymbolBar",    "ReelSymbolJoker"};
    static constexpr Names WINS = {"ReelWinCherry", "ReelWinDollar", "ReelWinOrange",
                                   "ReelWinPlum",   "ReelWinBell",   "ReelWinMelon",
                                   "ReelWinStar",   "ReelWinBar",    "ReelWinJoker"};
    // The joker turning into each other symbol; the joker itself has none ("").
    static constexpr Names JOKER_INTO = {"ReelJokerCherry", "ReelJokerDollar", "ReelJokerOrange",
                                         "ReelJokerPlum",   "ReelJokerBell",   "ReelJokerMelon",
                                         "ReelJokerStar",   "ReelJokerBar",    ""};
    static constexpr const char* ReelBackgroundNormal = "ReelBackgroundNormal";
    static constexpr const char* ReelBackgroundBonus = "ReelBackgroundBonus";
    static constexpr const char* lineFillDark = "lineFillDark";
    static constexpr const char* lineFill = "lineFill";
    static constexpr const char* WinlineButton = "WinlineButton";
    static constexpr const char* YouWonDialog = "YouWonDialog";
    // Frames of the end markers.
    static constexpr int MARKER_DARK = 1;
    static constexpr int MARKER_LIT = 2;

    // New instances of the art class of that name; an empty clip where the art lacks it.
    static slot::animation::GraphicClass graphic(const std::string& className);
    // By symbol id from a list above; an empty clip for an id out of range.
    static slot::animation::GraphicClass byId(const Names& names, std::int32_t id);
    // The pixels of a bitmap class; an empty one where the art lacks it.
    static platform::display::BitmapDataPtr bitmap(const std::string& className);
};

} // namespace astrevo::view
