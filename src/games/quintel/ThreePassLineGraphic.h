#pragma once

#include "reels/slot/line/StrokeLineGraphic.h"

#include <array>
#include <cstdint>

namespace quintel {

// Lines stroked in three passes, wide to narrow, each pass over every selected line before the
// next: where lines cross, all wide strokes lie beneath the black ones and the narrow ones on top.
class ThreePassLineGraphic : public slot::line::StrokeLineGraphic {
public:
    static constexpr std::array<double, 3> WIDTHS = {10, 7, 5};

protected:
    // The colours of passes 1, 2, 3.
    explicit ThreePassLineGraphic(std::array<std::uint32_t, 3> colors);

    void draw() override;

private:
    std::array<std::uint32_t, 3> _colors;
};

} // namespace quintel
