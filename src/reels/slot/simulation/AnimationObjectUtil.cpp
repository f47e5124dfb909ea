#include "reels/slot/simulation/AnimationObjectUtil.h"

#include <limits>

namespace slot::simulation {

namespace {
// One record for every caller: a step allocates nothing.
ExecutionResult sharedResult;
} // namespace

void AnimationObjectUtil::execute(IAnimationObject& animationObject, double diffTime) {
    while (diffTime > 0) {
        animationObject.execute(diffTime, sharedResult);
        diffTime = sharedResult.leftTime;
        if (sharedResult.callback) {
            // Taken out of the record first, so that the callback may step other objects.
            const utils::Callable<> callback = std::move(sharedResult.callback);
            sharedResult.callback = nullptr;
            callback();
        }
    }
}

void AnimationObjectUtil::forward(IAnimationObject& animationObject) {
    animationObject.execute(std::numeric_limits<double>::infinity(), sharedResult);
    sharedResult.callback = nullptr;
}

} // namespace slot::simulation
