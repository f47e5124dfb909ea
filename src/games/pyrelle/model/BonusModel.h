#pragma once

#include <array>
#include <cstdint>

namespace pyrelle::model {

// The fuse of each row during one bonus: none, half (from the left wheel to the middle reel) or
// full (from wheel to wheel). It decides only what is drawn.
struct BonusModel {
    static constexpr std::int32_t LENGTH = 3;
    static constexpr std::int32_t UP = 0;
    static constexpr std::int32_t EQUAL = 1;
    static constexpr std::int32_t DOWN = 2;

    static constexpr std::int32_t EMPTY = 0;
    static constexpr std::int32_t HALF = 1;
    static constexpr std::int32_t FULL = 2;

    std::array<std::int32_t, LENGTH> ways = {EMPTY, EMPTY, EMPTY};
};

} // namespace pyrelle::model
