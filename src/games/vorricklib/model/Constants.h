#pragma once

#include <array>
#include <cstdint>

namespace vorricklib::model {

// The symbol ids of Vorrick, as the server's configuration uses them, and the seven lines that
// the game draws while no joker is in view.
class Constants final {
public:
    Constants() = delete;

    static constexpr std::int32_t CHERRY = 0;
    static constexpr std::int32_t LEMON = 1;
    static constexpr std::int32_t ORANGE = 2;
    static constexpr std::int32_t PLUM = 3;
    static constexpr std::int32_t MELON = 4;
    static constexpr std::int32_t GRAPE = 5;
    static constexpr std::int32_t STAR = 6;
    static constexpr std::int32_t SEVEN = 7;
    static constexpr std::int32_t JOKER = 8;
    static constexpr std::int32_t NUM_SYMBOLS = 9;

    static constexpr std::int32_t NUM_LINES_7 = 7;
    static constexpr std::int32_t NUM_REELS = 4;
    // The floor of each reel, from the top row 0, of the seven lines.
    static const std::array<std::array<std::int32_t, NUM_REELS>, NUM_LINES_7> winLines7;

    // The index among the seven of a line among the 81 (the floors read as a base-3 numeral,
    // first reel most significant); -1 for every line that is not one of the seven.
    static std::int32_t mapLine81To7(std::int32_t line);
};

} // namespace vorricklib::model
