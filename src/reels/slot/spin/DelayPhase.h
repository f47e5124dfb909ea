#pragma once

#include "reels/slot/spin/ISpinPhase.h"

namespace slot::spin {

// The reel waits at its start point.
class DelayPhase final : public ISpinPhase {
public:
    explicit DelayPhase(double duration);

    std::string_view description() const override;
    double duration() const override { return _duration; }
    void calculateState(double time, simulation::ParticleState1d& state) const override;

private:
    double _duration;
};

} // namespace slot::spin
