#pragma once

#include "games/pyrelle/model/Constants.h"
#include "reels/slot/animation/GraphicClass.h"

#include <array>
#include <cstdint>

namespace pyrelle::symbol {

// The reel art of the game: the ten reel pictures by symbol id, and per paying symbol (index =
// id − 1) its win clip and its joker morph.
class ReelSymbol final {
public:
    ReelSymbol() = delete;

    // The clip library of the game's art.
    static constexpr const char* LIBRARY = "pyrelle";

    static constexpr std::array<const char*, model::Constants::NUM_SYMBOLS> reelSymbols = {
        "joker", "cherry", "lemon", "orange", "plum", "melon", "grapes", "bell", "star", "seven"};
    static constexpr std::array<const char*, model::Constants::NUM_WIN_SYMBOLS> winClips = {
        "cherry_anim", "lemon_anim", "orange_anim", "plum_anim", "melon_anim",
        "grapes_anim", "bells_anim", "star_anim",   "seven_anim"};
    static constexpr std::array<const char*, model::Constants::NUM_WIN_SYMBOLS> jokerMorphs = {
        "joker_cherry", "joker_lemon", "joker_orange", "joker_plum", "joker_melon",
        "joker_grapes", "joker_bell",  "joker_star",   "joker_seven"};

    // Frames per second of the win clips and the joker morphs.
    static constexpr double WIN_FRAME_RATE = 60;
    static constexpr double MORPH_FRAME_RATE = 24;

    // Makes new instances of the art class of that name; an empty clip where the art lacks it.
    static slot::animation::GraphicClass graphic(const char* className);
    // The reel picture of the symbol id; an empty clip for an id out of range.
    static slot::animation::GraphicClass symbol(std::int32_t id);
    // The win clip and the morph of a paying symbol id (1 to 9); an empty clip for any other.
    static slot::animation::GraphicClass win(std::int32_t id);
    static slot::animation::GraphicClass morph(std::int32_t id);
};

// The four wheel pictures in wheel symbol order (up, equal, down, all), plain for the left wheel
// and mirrored for the right one.
struct WheelSymbol {
    static constexpr std::array<const char*, model::Constants::NUM_WHEEL_BONUS_SYMBOLS> reelSymbols = {
        "Wheel_up", "Wheel_equal", "Wheel_down", "Wheel_all"};
    static constexpr std::array<const char*, model::Constants::NUM_WHEEL_BONUS_SYMBOLS> reelSymbolsMirrored =
        {"Wheel_up_left", "Wheel_equal_left", "Wheel_down_left", "Wheel_all_left"};
};

// The bitmap pieces of the win lines.
struct WinlineSegments {
    static constexpr const char* startLine = "startLine";
    static constexpr const char* endLine = "endLine";
    static constexpr std::array<const char*, 5> midLines = {"midLine0", "midLine1", "midLine2", "midLine3",
                                                            "midLine4"};
};

// The clips of the bonus step.
struct BonusClips {
    static constexpr const char* AllFuse = "AllFuse";
    static constexpr const char* BonusSymbol = "BonusSymbol";
    // The holder inside a bonus symbol that takes the reel picture.
    static constexpr const char* symbol = "symbol";
    // Frames per second of the fuse, the laying, the sparks and the explosion; of the shaking.
    static constexpr double FUSE_FRAME_RATE = 24;
    static constexpr double SHAKE_FRAME_RATE = 16;
    // The fuse's frames at which the sparks of half and of full fuses burn down.
    static constexpr std::int32_t HALF_BURN_FRAME = 100;
    static constexpr std::int32_t FULL_BURN_FRAME = 156;
};

} // namespace pyrelle::symbol
