/*
 * Differs from the bright set only in the colours it passes.
 */
#include "games/quintel/LineSetGraphicLow.h"

namespace quintel {

LineSetGraphicLow::LineSetGraphicLow() : ThreePassLineGraphic(COLORS) {}

} // namespace quintel
