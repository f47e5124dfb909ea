/*
 * Holds the seven lines as floors per reel and finds a line of the 81 among them by its number.
 */
#include "games/vorricklib/model/Constants.h"

namespace vorricklib::model {

const std::array<std::array<std::int32_t, Constants::NUM_REELS>, Constants::NUM_LINES_7>
    Constants::winLines7 = {{
        {0, 0, 0, 0},
        {1, 1, 1, 1},
        {2, 2, 2, 2},
        {0, 1, 2, 1},
        {1, 2, 1, 0},
        {1, 0, 1, 2},
        {2, 1, 0, 1},
    }};

std::int32_t Constants::mapLine81To7(std::int32_t line) {
    for (std::int32_t index = 0; index < NUM_LINES_7; ++index) {
        std::int32_t numeral = 0;
        for (const std::int32_t floor : winLines7[static_cast<std::size_t>(index)]) {
            numeral = numeral * 3 + floor;
        }
        if (numeral == line) {
            return index;
        }
    }
    return -1;
}

} // namespace vorricklib::model
