#pragma once

#include "reels/slot/line/StrokeLineGraphic.h"

#include <array>
#include <cstdint>

namespace vorrick::view {

// The seven lines, each in its own colour over a black outline with a white core; shown all
// together, each line covers the ones below it with its outline, line 0 on top.
class LineSetGraphic7 final : public slot::line::StrokeLineGraphic {
public:
    static constexpr std::array<std::uint32_t, 7> COLORS = {0xFFFF00, 0xFF0033, 0x00CCFF, 0xFF9900,
                                                            0x6600FF, 0x33FFFF, 0x00FF00};
    static constexpr std::array<double, 3> WIDTHS = {7, 5, 2};

protected:
    void drawLine() override;
};

} // namespace vorrick::view
