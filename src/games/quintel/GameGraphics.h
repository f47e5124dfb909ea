#pragma once

#include "games/quintellib/Constants.h"
#include "reels/slot/animation/GraphicClass.h"

#include <array>
#include <string>

namespace quintel {

// The pictures and clips of the game by symbol id. Every one is drawn in cell coordinates with
// its origin at the cell's top-left corner; each call of a class makes a new instance.
class GameGraphics final {
public:
    GameGraphics() = delete;

    static constexpr int blendJokerFrameRate = 60;
    static constexpr int winFrameRate = 30;

    using Names = std::array<const char*, quintellib::Constants::NUM_SYMBOLS>;
    // The art's class names by symbol id; the joker has no morph clip ("").
    static const Names SYMBOL_CLASSES;
    static const Names WIN_CLASSES;
    static const Names MORPH_CLASSES;
    static constexpr const char* BACKGROUND_NORMAL = "backgroundNormal";
    static constexpr const char* BACKGROUND_BONUS = "backgroundBonus";
    static constexpr const char* WINLINE_BUTTON = "winlineButton";
    // Frames of the line end button.
    static constexpr int BUTTON_UNLIT = 1;
    static constexpr int BUTTON_LIT = 2;

    // Null for an id outside 0 to 8, and for the joker's morph.
    static slot::animation::GraphicClass symbol(int id);
    static slot::animation::GraphicClass win(int id);
    static slot::animation::GraphicClass morph(int id);
    static slot::animation::GraphicClass backgroundNormal();
    static slot::animation::GraphicClass backgroundBonus();
    static slot::animation::GraphicClass winlineButton();
};

} // namespace quintel
