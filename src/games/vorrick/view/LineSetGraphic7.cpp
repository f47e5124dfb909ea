/*
 * Draws the line in _line by stroking one path three times, and draws nothing for an index without
 * a colour.
 */
#include "games/vorrick/view/LineSetGraphic7.h"

namespace vorrick::view {

void LineSetGraphic7::drawLine() {
    if (_line < 0 || static_cast<std::size_t>(_line) >= COLORS.size()) {
        return;
    }
    // Widest pass first: black 7, colour 5, white 2, so each pass leaves an edge of the one
    // before.
    const std::array<std::uint32_t, 3> colors = {0x000000, COLORS[static_cast<std::size_t>(_line)], 0xFFFFFF};
    for (std::size_t pass = 0; pass < WIDTHS.size(); ++pass) {
        graphics->lineStyle(WIDTHS[pass], colors[pass], 1, false, "normal", "none", "miter", 3);
        drawAllStrokes();
    }
}

} // namespace vorrick::view
