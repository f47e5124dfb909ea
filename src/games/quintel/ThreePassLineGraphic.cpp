/*
 * Strokes the selected lines once per width, pairing widths and colours by index.
 */
#include "games/quintel/ThreePassLineGraphic.h"

namespace quintel {

ThreePassLineGraphic::ThreePassLineGraphic(std::array<std::uint32_t, 3> colors) : _colors(colors) {}

void ThreePassLineGraphic::draw() {
    for (std::size_t pass = 0; pass < WIDTHS.size(); ++pass) {
        // Widths 10, 7 and 5 leave 1.5 of the first colour and 1 of the second showing on either
        // side.
        graphics->lineStyle(WIDTHS[pass], _colors[pass], 1, false, "normal", "none", "bevel", 10);
        drawAllLines();
    }
}

} // namespace quintel
