#pragma once

#include "reels/slot/simulation/IAnimationObject.h"

namespace slot::simulation {

class AnimationObjectUtil final {
public:
    AnimationObjectUtil() = delete;

    // Steps the object until the time is used up, running each reported callback before the
    // time left over is spent, so a frame may pass through several phases and announce each.
    static void execute(IAnimationObject& animationObject, double diffTime);
    // One step with endless time; the reported callback is dropped.
    static void forward(IAnimationObject& animationObject);
};

} // namespace slot::simulation
