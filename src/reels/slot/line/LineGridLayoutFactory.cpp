/*
 * Hands the base factory a new grid builder made from the two strides and the ending length.
 */
#include "reels/slot/line/LineGridLayoutFactory.h"

namespace slot::line {

LineGridLayoutFactory::LineGridLayoutFactory(std::int32_t, double strideX, double strideY,
                                             double endingLength)
    : GridLayoutFactory(std::make_shared<GridLayoutBuilder>(strideX, strideY, endingLength)) {}

} // namespace slot::line
