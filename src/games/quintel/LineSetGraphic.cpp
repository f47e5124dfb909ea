/*
 * Hands its three colours to the base, which does the stroking.
 */
#include "games/quintel/LineSetGraphic.h"

namespace quintel {

LineSetGraphic::LineSetGraphic() : ThreePassLineGraphic(COLORS) {}

} // namespace quintel
