/*
 * Stores the plan's phases and holding values as given, deriving and checking nothing.
 */
#include "reels/slot/spin/BasicSpinFunction.h"

namespace slot::spin {

// The phase list is taken by value and moved in; the phases themselves stay shared through their
// pointers.
BasicSpinFunction::BasicSpinFunction(SpinPhaseList phases, std::int32_t holdingPhase,
                                     std::int32_t defaultDistance, double holdingStartDistance,
                                     double holdingVelocity)
    : _phases(std::move(phases)), _holdingPhase(holdingPhase), _defaultDistance(defaultDistance),
      _holdingStartDistance(holdingStartDistance), _holdingVelocity(holdingVelocity) {}

} // namespace slot::spin
