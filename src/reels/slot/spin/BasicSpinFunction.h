/*
 * Holds a finished motion plan and hands it out through read-only getters, so one object can serve
 * many spins. The holding values describe one entry of the phase list, and whoever builds the plan
 * keeps the two in agreement.
 */
#pragma once

#include "reels/slot/spin/ISpinFunction.h"

namespace slot::spin {

// The plain spin function the factories build.
class BasicSpinFunction final : public ISpinFunction {
public:
    BasicSpinFunction(SpinPhaseList phases, std::int32_t holdingPhase, std::int32_t defaultDistance,
                      double holdingStartDistance, double holdingVelocity);

    const SpinPhaseList& phases() const override { return _phases; }
    std::int32_t defaultDistance() const override { return _defaultDistance; }
    std::int32_t holdingPhase() const override { return _holdingPhase; }
    double holdingStartDistance() const override { return _holdingStartDistance; }
    double holdingVelocity() const override { return _holdingVelocity; }

private:
    SpinPhaseList _phases;
    // An index into _phases, or −1 when no phase holds; check it before using it as a subscript.
    std::int32_t _holdingPhase;
    std::int32_t _defaultDistance;
    double _holdingStartDistance;
    double _holdingVelocity;
};

} // namespace slot::spin
