#pragma once

#include "games/quintel/ThreePassLineGraphic.h"

namespace quintel {

// The dim line set: every payline, drawn once into the static background.
class LineSetGraphicLow final : public ThreePassLineGraphic {
public:
    static constexpr std::array<std::uint32_t, 3> COLORS = {0xFF9900, 0x000000, 0x660000};

    LineSetGraphicLow();
};

} // namespace quintel
