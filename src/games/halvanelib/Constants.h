#pragma once

#include <cstdint>

namespace halvanelib {

// The symbol ids of Halvane, as the server's configuration and outcomes use them, and the
// indexes of every per-symbol table of the view.
class Constants final {
public:
    Constants() = delete;

    static constexpr std::int32_t SEVEN = 0;
    static constexpr std::int32_t MELON = 1;
    static constexpr std::int32_t GRAPE = 2;
    static constexpr std::int32_t PLUM = 3;
    static constexpr std::int32_t ORANGE = 4;
    static constexpr std::int32_t LEMON = 5;
    // Its pay-table row also pays two symbols.
    static constexpr std::int32_t CHERRY = 6;
    static constexpr std::int32_t SCATTER = 7;
    // No pay-table row and no win animation of its own.
    static constexpr std::int32_t JOKER = 8;

    static constexpr std::int32_t NUM_REELS = 5;
    static constexpr std::int32_t NUM_SYMBOLS = 9;
    // The symbols with a pay-table row: 0 to 7.
    static constexpr std::int32_t NUM_WIN_SYMBOLS = 8;
    // The rows of the reel window.
    static constexpr std::int32_t NUM_VISIBLE_SYMBOLS = 3;
};

} // namespace halvanelib
