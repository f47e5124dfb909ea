#pragma once

#include "games/quintel/ThreePassLineGraphic.h"

namespace vorrick::view {

// The 81 lines in one look: gold, black, dark red, each pass over every shown line, so that
// lines sharing segments merge into one band.
class LineSetGraphic81 final : public quintel::ThreePassLineGraphic {
public:
    static constexpr std::array<std::uint32_t, 3> COLORS = {0xDEC653, 0x000000, 0xB30E01};

    LineSetGraphic81() : ThreePassLineGraphic(COLORS) {}
};

} // namespace vorrick::view
