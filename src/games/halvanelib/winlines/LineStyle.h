#pragma once

#include "platform/display/Graphics.h"

#include <cstdint>

namespace halvanelib::winlines {

// The stroke of the bevelled lines and frames: a coloured core over a wider black outline.
struct LineStyle {
    static constexpr double CORE_WIDTH = 7;
    static constexpr double OUTLINE_WIDTH = 10;

    static void set(platform::display::Graphics& graphics, double width, std::uint32_t color) {
        graphics.lineStyle(width, color, 1, false, "normal", "none", "miter", 10);
    }
};

} // namespace halvanelib::winlines
