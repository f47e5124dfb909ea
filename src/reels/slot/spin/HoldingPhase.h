/*
 * Describes uniform motion by a duration, a start distance and a signed velocity, all fixed at
 * construction, so a state depends on nothing but the time passed in.
 */
#pragma once

#include "reels/slot/spin/ISpinPhase.h"

namespace slot::spin {

// Constant velocity from startDistance.
class HoldingPhase final : public ISpinPhase {
public:
    HoldingPhase(double duration, double startDistance, double startVelocity);

    std::string_view description() const override;
    double duration() const override { return _duration; }
    void calculateState(double time, simulation::ParticleState1d& state) const override;

private:
    double _duration;
    double _startDistance;
    double _startVelocity;
};

} // namespace slot::spin
