/*
 * Combines a grid builder with a floor offset generator. Dividing by strideY turns the pixel
 * offset into floors: 6 pixels at stride 120 give 0.05, so strideY must not be 0.
 */
#include "reels/slot/line/LineVerticalOffsetLayoutFactory.h"

namespace slot::line {

LineVerticalOffsetLayoutFactory::LineVerticalOffsetLayoutFactory(
    std::int32_t numVisibleSymbols, double strideX, double strideY, double endingLength, double offsetY,
    bool straightEnding, double offsetEndingFactor, bool negateMidOffset)
    : AutoOffsetLayoutFactory(
          std::make_shared<GridLayoutBuilder>(strideX, strideY, endingLength, straightEnding),
          std::make_shared<FloorOffsetGenerator>(numVisibleSymbols, offsetY / strideY, negateMidOffset),
          offsetEndingFactor) {}

} // namespace slot::line
