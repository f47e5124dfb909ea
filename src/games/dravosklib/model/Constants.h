#pragma once

#include <cstdint>

namespace dravosklib::model {

// The symbol ids of the Dravosk games, as the server's symbol list has them.
class Constants final {
public:
    Constants() = delete;

    static constexpr std::int32_t NINE = 0;
    static constexpr std::int32_t TEN = 1;
    static constexpr std::int32_t JACK = 2;
    static constexpr std::int32_t QUEEN = 3;
    static constexpr std::int32_t KING = 4;
    static constexpr std::int32_t ACE = 5;
    static constexpr std::int32_t CROSS = 6;
    static constexpr std::int32_t LADY = 7;
    static constexpr std::int32_t JOKER = 8;
    // Shown with one picture per reel.
    static constexpr std::int32_t SCATTER = 9;

    static constexpr std::int32_t NUM_SYMBOLS = 10;
    // The ids with a win plan field: all but the scatter.
    static constexpr std::int32_t NUM_WIN_SYMBOLS = 9;
    // The reel pictures and win clips: one per id below the scatter, then the scatter of each reel.
    static constexpr std::int32_t NUM_PICTURES = 12;
};

} // namespace dravosklib::model
