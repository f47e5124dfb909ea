#pragma once

#include "reels/slot/spin/ISpinPhase.h"

namespace slot::spin {

// A swing into the stop that overshoots once, turning at t = −1 / swingDamp, and creeps back
// without crossing the rest point.
class CriticallyDampedSwingingPhase final : public ISpinPhase {
public:
    CriticallyDampedSwingingPhase(double duration, double startVelocity, double swingDamp);

    std::string_view description() const override;
    double duration() const override { return _duration; }
    void calculateState(double time, simulation::ParticleState1d& state) const override;

private:
    double _duration;
    double _startVelocity;
    double _swingDamp;
};

} // namespace slot::spin
