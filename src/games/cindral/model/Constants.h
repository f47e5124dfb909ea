#pragma once

#include <cstdint>

namespace cindral::model {

// The symbol ids of the server's configuration; they index every per-symbol table of the view.
struct Constants {
    static constexpr std::int32_t TEUFEL = 0; // devil, the joker
    static constexpr std::int32_t MELONE = 1;
    static constexpr std::int32_t PFLAUME = 2;
    static constexpr std::int32_t KIRSCHE = 3;
    static constexpr std::int32_t ORANGE = 4;
    static constexpr std::int32_t ZITRONE = 5;
    static constexpr std::int32_t ASS = 6;
    static constexpr std::int32_t KOENIG = 7;
    static constexpr std::int32_t DAME = 8;
    static constexpr std::int32_t BUBE = 9;
    static constexpr std::int32_t ZEHN = 10;
    static constexpr std::int32_t NEUN = 11;
    static constexpr std::int32_t CND = 12; // fire, the scatter

    static constexpr std::int32_t NUM_SYMBOLS = 13;
    static constexpr std::int32_t NUM_WIN_SYMBOLS = 13;
};

} // namespace cindral::model
