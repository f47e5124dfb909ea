/*
 * Recomputes the shared stage size and scales. Each form scale lies halfway between 1 and its
 * stage scale: height 1704 gives 1.5 and 1.25.
 */
#include "foundation/client/util/Constants.h"

namespace client::util {

void Constants::setFullScreenSize(double width, double height) {
    FORM_SCALE_Y = 1 - (1 - height / DESIGN_HEIGHT) * 0.5;
    STAGE_SCALE_Y = height / DESIGN_HEIGHT;
    STAGE_HEIGHT = height;
    FORM_SCALE_X = 1 - (1 - width / DESIGN_WIDTH) * 0.5;
    STAGE_SCALE_X = width / DESIGN_WIDTH;
    STAGE_WIDTH = width;
    USE_EXTERNAL_RESIZE = false;
}

} // namespace client::util
