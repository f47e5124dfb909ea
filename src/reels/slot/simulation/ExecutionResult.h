#pragma once

#include "reels/utils/Callable.h"

namespace slot::simulation {

// What one step of an animated object leaves: the time it did not use and a callback to run
// after the step.
struct ExecutionResult {
    double leftTime = 0;
    utils::Callable<> callback;
};

} // namespace slot::simulation
