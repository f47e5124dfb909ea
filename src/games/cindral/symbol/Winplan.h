#pragma once

#include "platform/display/MovieClip.h"

#include <array>
#include <cstdint>
#include <vector>

namespace cindral::symbol {

// The pay-table art: eight elements, each with the wins for 5, 4, 3 (and for some 2) symbols and
// a frame that highlights one of them; two texts below.
struct Winplan {
    static constexpr const char* ART_CLASS = "Winplan";
    static constexpr std::array<const char*, 8> ELEMENTS = {
        "elementDevil",    "elementMelon_Plum", "elementCherry", "elementOrange_Lemon",
        "elementAce_King", "element10_J_Q",     "elementNine",   "elementScatter"};
    // The elements that also show the win for two symbols.
    static constexpr std::array<const char*, 4> ELEMENTS_WITH_TWO = {"elementDevil", "elementMelon_Plum",
                                                                     "elementNine", "elementScatter"};
    static constexpr const char* txtHotgames = "txtHotgames";
    static constexpr const char* txtSubstitution = "txtSubstitution";
    static constexpr std::array<const char*, 4> VALUES = {"value2", "value3", "value4", "value5"};

    static constexpr std::int32_t FRAME_READY = 1;
    static constexpr std::int32_t FRAME_VALUE5 = 2;
    static constexpr std::int32_t FRAME_VALUE4 = 3;
    static constexpr std::int32_t FRAME_VALUE3 = 4;
    static constexpr std::int32_t FRAME_VALUE2 = 5;

    // Sends each element to FRAME_READY and stops it there.
    static void stopElement(const std::vector<platform::display::MovieClipPtr>& elements);
};

// A bet marker: its child betRange slides with the bet between these two x positions.
struct WinplanBet {
    static constexpr const char* ART_CLASS = "WinplanBet";
    static constexpr const char* betRange = "betRange";
    static constexpr double LOWEST_X = -3.15;
    static constexpr double HIGHEST_X = -39.15;
};

// A burning scatter of the pick-a-fire.
struct AnimatedFire {
    static constexpr const char* ART_CLASS = "AnimatedFire";
    static constexpr std::int32_t FRAMERATE = 25;
    static constexpr const char* button = "button";
    static constexpr const char* blend = "blend";
    static constexpr const char* value = "value";
};

} // namespace cindral::symbol
