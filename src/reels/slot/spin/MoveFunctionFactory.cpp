/*
 * Solves the motion of the two phases so that position and speed are continuous at the hand-over,
 * taking either the holding speed or the holding time as given and deriving the other, then
 * appends the phases in playing order.
 */
#include "reels/slot/spin/MoveFunctionFactory.h"

#include <memory>

#include "reels/slot/spin/AcceleratingPhase.h"
#include "reels/slot/spin/HoldingPhase.h"

namespace slot::spin {

MoveFunctionFactory::MoveFunctionFactory(double startDistance, double startVelocity,
                                         std::int32_t defaultDistance, double acceleratingDuration,
                                         double holdingDuration, double holdingVelocity,
                                         bool createByVelocity, SpinPhaseList& phases)
    : _defaultDistance(defaultDistance) {
    const double s0 = startDistance;
    const double v0 = startVelocity;
    const double distance = defaultDistance;
    double a2 = 0;
    double holdDuration = 0;
    if (createByVelocity) {
        // Half the acceleration, the factor of time squared in the position.
        a2 = (holdingVelocity - v0) / acceleratingDuration * 0.5;
        const double acceleratingDistance = (v0 + holdingVelocity) * acceleratingDuration * 0.5;
        _holdingStartDistance = s0 + acceleratingDistance;
        _holdingVelocity = holdingVelocity;
        // The holding speed must not be zero, and must point from the hand-over to the target for
        // the time to be positive.
        holdDuration = (distance - s0 - acceleratingDistance) / holdingVelocity;
    } else {
        const double q = acceleratingDuration + 2 * holdingDuration;
        // With distance 30, a start at rest and both durations 1, q is 3, a2 is 10 and the hold
        // starts at 10 with speed 20, so 10 + 20 · 1 reaches 30.
        a2 = (distance - s0 - (acceleratingDuration + holdingDuration) * v0) / (acceleratingDuration * q);
        _holdingStartDistance = (distance * acceleratingDuration + 2 * s0 * holdingDuration +
                                 acceleratingDuration * holdingDuration * v0) /
                                q;
        _holdingVelocity = (2 * (distance - s0) - acceleratingDuration * v0) / q;
        holdDuration = holdingDuration;
    }
    phases.push_back(std::make_shared<AcceleratingPhase>(acceleratingDuration, s0, v0, a2));
    phases.push_back(std::make_shared<HoldingPhase>(holdDuration, _holdingStartDistance, _holdingVelocity));
}

} // namespace slot::spin
