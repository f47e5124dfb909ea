#pragma once

#include <cstdint>

#include "reels/slot/line/GridLayoutFactory.h"

namespace slot::line {

// The grid layout as the games set it up: horizontal endings.
class LineGridLayoutFactory final : public GridLayoutFactory {
public:
    // numVisibleSymbols is accepted for the games' sake and not needed.
    LineGridLayoutFactory(std::int32_t numVisibleSymbols, double strideX, double strideY,
                          double endingLength);
};

} // namespace slot::line
