#pragma once

#include <cstdint>

namespace common::models {

// The colour the player stakes the win on.
struct GambleKey {
    static constexpr std::int32_t RED = 0;
    static constexpr std::int32_t BLACK = 1;
    // Neither lit: a stored step of a restored round whose colour its stored request does not tell.
    static constexpr std::int32_t NONE = -1;
};

// How a gamble ended.
struct GambleResult {
    static constexpr std::int32_t LOSE = 0;
    static constexpr std::int32_t WIN = 1;
    static constexpr std::int32_t SAFETY = 2;
};

// The card drawn, or the safety shield.
struct GambleDiceOutcome {
    static constexpr std::int32_t SPADE = 0;
    static constexpr std::int32_t CLUB = 1;
    static constexpr std::int32_t DIAMOND = 2;
    static constexpr std::int32_t HEART = 3;
    static constexpr std::int32_t SAFETY = 4;
};

} // namespace common::models
