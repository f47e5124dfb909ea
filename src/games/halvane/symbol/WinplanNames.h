#pragma once

#include "games/halvanelib/Constants.h"

#include <array>

namespace halvane::symbol {

// The children of the pay table clip and of its rows.
struct WinplanNames {
    // By symbol id 0 to 7; the cherry's row also pays two symbols.
    static constexpr std::array<const char*, halvanelib::Constants::NUM_WIN_SYMBOLS> ROWS = {
        "winplanSeven",  "winplanMelon", "winplanGrape",  "winplanPlum",
        "winplanOrange", "winplanLemon", "winplanCherry", "winplanScatter"};
    static constexpr const char* WINPLAN_ANIMATION = "winplanAnimation";
    static constexpr const char* WIN_X2_ANIMATION = "winX2Animation";
    static constexpr const char* WIN_X2_ANIMATION_SLOW_WIN = "winX2AnimationSlowWin";
    static constexpr const char* WINPLAN_ANIMATION_BACKGROUND = "winplanAnimationBackground";
    // Frame n of a row highlights the amount for n symbols, so a row has at least 5.
    static constexpr int ROW_FRAMES = 5;
    static constexpr std::array<const char*, 3> VALUES = {"value3", "value4", "value5"};
    static constexpr const char* VALUE2 = "value2";
};

} // namespace halvane::symbol
