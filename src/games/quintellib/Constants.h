#pragma once

#include <cstdint>

namespace quintellib {

// The symbol ids of Quintel, as the server's configuration and outcomes use them.
class Constants final {
public:
    Constants() = delete;

    static constexpr std::int32_t CHERRY = 0;
    static constexpr std::int32_t DOLLAR = 1;
    static constexpr std::int32_t ORANGE = 2;
    static constexpr std::int32_t PLUM = 3;
    static constexpr std::int32_t BELL = 4;
    static constexpr std::int32_t MELON = 5;
    static constexpr std::int32_t STAR = 6;
    static constexpr std::int32_t TWO_BAR = 7;
    // The joker, whatever the name says: the other games that share these ids read it from here.
    static constexpr std::int32_t THREE_BAR = 8;

    static constexpr std::int32_t NUM_SYMBOLS = 9;
    // The ids below the joker.
    static constexpr std::int32_t NUM_WIN_SYMBOLS = 8;
};

} // namespace quintellib
