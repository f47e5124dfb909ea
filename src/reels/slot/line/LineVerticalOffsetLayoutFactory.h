#pragma once

#include <cstdint>

#include "reels/slot/line/AutoOffsetLayoutFactory.h"

namespace slot::line {

// The offset layout as the games set it up: one offset step moves a line by offsetY pixels.
// The game views call the last two arguments endingOffsetFactor and negateMiddleOffset; they
// are the same two, taken by position.
class LineVerticalOffsetLayoutFactory final : public AutoOffsetLayoutFactory {
public:
    LineVerticalOffsetLayoutFactory(std::int32_t numVisibleSymbols, double strideX, double strideY,
                                    double endingLength, double offsetY, bool straightEnding,
                                    double offsetEndingFactor = 1, bool negateMidOffset = false);
};

} // namespace slot::line
