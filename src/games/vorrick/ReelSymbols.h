#pragma once

#include "games/vorricklib/model/Constants.h"
#include "reels/slot/animation/GraphicClass.h"

#include <array>
#include <cstdint>

namespace vorrick {

// The art of the game by role, in the clip library "vorrick": the cell background, the reel
// symbols and their win clips by symbol id.
class ReelSymbols final {
public:
    ReelSymbols() = delete;

    static constexpr const char* LIBRARY = "vorrick";
    static constexpr const char* background = "background";
    using Names = std::array<const char*, vorricklib::model::Constants::NUM_SYMBOLS>;
    static constexpr Names SYMBOLS = {"ReelSymbolCherry", "ReelSymbolLemon", "ReelSymbolOrange",
                                      "ReelSymbolPlum",   "ReelSymbolMelon", "ReelSymbolGrapes",
                                      "ReelSymbolStar",   "ReelSymbolSeven", "ReelSymbolJoker"};
    static constexpr Names WINS = {"ReelWinCherry", "ReelWinLemon", "ReelWinOrange",
                                   "ReelWinPlum",   "ReelWinMelon", "ReelWinGrapes",
                                   "ReelWinStar",   "ReelWinSeven", "ReelWinJoker"};

    // New instances of the art class of that name; an empty clip where the art lacks it.
    static slot::animation::GraphicClass graphic(const char* className);
    // By symbol id; an empty clip for an id out of range.
    static slot::animation::GraphicClass symbol(std::int32_t id);
    static slot::animation::GraphicClass win(std::int32_t id);
};

} // namespace vorrick
