#pragma once

#include <cstdint>

#include "reels/slot/spin/ISpinPhase.h"

namespace slot::spin {

// The move of a spin: constant acceleration from the start values, then constant speed ending
// exactly at the default distance.
class MoveFunctionFactory {
public:
    // Appends the accelerating and the holding phase to phases. By velocity, the holding phase
    // runs at holdingVelocity for as long as it takes (holdingDuration is ignored); by duration,
    // it lasts holdingDuration at the speed that needs (holdingVelocity is ignored).
    MoveFunctionFactory(double startDistance, double startVelocity, std::int32_t defaultDistance,
                        double acceleratingDuration, double holdingDuration, double holdingVelocity,
                        bool createByVelocity, SpinPhaseList& phases);

    std::int32_t defaultDistance() const { return _defaultDistance; }
    double holdingStartDistance() const { return _holdingStartDistance; }
    double holdingVelocity() const { return _holdingVelocity; }

private:
    std::int32_t _defaultDistance;
    double _holdingStartDistance = 0;
    double _holdingVelocity = 0;
};

} // namespace slot::spin
