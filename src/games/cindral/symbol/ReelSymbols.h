#pragma once

#include "reels/slot/animation/GraphicClass.h"

#include <array>
#include <cstdint>

namespace cindral::symbol {

// The reel art of the game by role: the cell background, the symbols by id, the scatter's win
// clip, the joker morph, the devil's wink and the x3 badge.
class ReelSymbols final {
public:
    ReelSymbols() = delete;

    // The clip library of the game's art.
    static constexpr const char* LIBRARY = "cindral";

    static constexpr const char* backgroundNormal = "backgroundNormal";
    // Ids 0 to 12; each of ids 0 to 11 is an animated clip resting on its last frame and is also
    // that symbol's win clip; the scatter (12) rests on its first frame.
    static constexpr std::array<const char*, 13> SYMBOLS = {
        "reelSymbolTeufel",  "reelSymbolMelone", "reelSymbolPflaume", "reelSymbolKirsche", "reelSymbolOrange",
        "reelSymbolZitrone", "reelSymbolAss",    "reelSymbolKoenig",  "reelSymbolDame",    "reelSymbolBube",
        "reelSymbolZehn",    "reelSymbolNeun",   "reelSymbolCND"};
    static constexpr const char* reelWinSymbolCND = "reelWinSymbolCND";
    static constexpr const char* ReelWinSymbol_Devil = "ReelWinSymbol_Devil";
    static constexpr const char* reelSymbolAnimatedDevil = "reelSymbolAnimatedDevil";
    static constexpr const char* WinX3Animation = "WinX3Animation";

    // Frames per second of the joker morph, the scatter's win clip and the devil's wink.
    static constexpr std::int32_t blendJokerFrameRate = 50;
    static constexpr std::int32_t WIN_SCATTER_FRAME_RATE = 20;
    static constexpr std::int32_t ANIMATED_DEVIL_FRAME_RATE = 15;

    // Makes new instances of the art class of that name; an empty clip where the art lacks it.
    static slot::animation::GraphicClass graphic(const char* className);
    // The reel clip of the symbol id; an empty clip for an id out of range.
    static slot::animation::GraphicClass symbol(std::int32_t id);
};

} // namespace cindral::symbol
