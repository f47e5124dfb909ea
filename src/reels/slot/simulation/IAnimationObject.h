#pragma once

#include "reels/slot/simulation/ExecutionResult.h"

namespace slot::simulation {

class IAnimationObject {
public:
    virtual ~IAnimationObject() = default;
    // Advances by diffTime seconds and fills the result.
    virtual void execute(double diffTime, ExecutionResult& result) = 0;
};

} // namespace slot::simulation
