#pragma once

#include <cstdint>

namespace pyrelle::model {

// The symbol ids of the server's configuration and the wheel symbols. A paying symbol's id
// minus 1 indexes every per-symbol list of the game.
struct Constants {
    static constexpr std::int32_t JOKER = 0;
    static constexpr std::int32_t CHERRY = 1;
    static constexpr std::int32_t LEMON = 2;
    static constexpr std::int32_t ORANGE = 3;
    static constexpr std::int32_t PLUM = 4;
    static constexpr std::int32_t MELON = 5;
    static constexpr std::int32_t GRAPE = 6;
    static constexpr std::int32_t BELL = 7;
    static constexpr std::int32_t STAR = 8;
    static constexpr std::int32_t SEVEN = 9;

    static constexpr std::int32_t NUM_WIN_SYMBOLS = 9;
    static constexpr std::int32_t NUM_SYMBOLS = 10;
    static constexpr std::int32_t NUM_WHEEL_BONUS_SYMBOLS = 4;
    static constexpr std::int32_t NUM_WIN_LINES = 27;

    // Where a wheel symbol points: the top, middle or bottom row, or all three.
    static constexpr std::int32_t BONUS_REEL_UP = 0;
    static constexpr std::int32_t BONUS_REEL_EQUAL = 1;
    static constexpr std::int32_t BONUS_REEL_DOWN = 2;
    static constexpr std::int32_t BONUS_REEL_ALL = 3;
};

} // namespace pyrelle::model
