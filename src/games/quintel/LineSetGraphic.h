#pragma once

#include "games/quintel/ThreePassLineGraphic.h"

namespace quintel {

// The bright line set: the lines of the wins.
class LineSetGraphic final : public ThreePassLineGraphic {
public:
    static constexpr std::array<std::uint32_t, 3> COLORS = {0xDEC653, 0x000000, 0xB30E01};

    LineSetGraphic();
};

} // namespace quintel
