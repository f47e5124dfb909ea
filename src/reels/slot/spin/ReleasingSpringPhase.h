#pragma once

#include "reels/slot/spin/ISpinPhase.h"

namespace slot::spin {

// The release of a launch: a sine swing entered at the phase angle offset.
class ReleasingSpringPhase final : public ISpinPhase {
public:
    ReleasingSpringPhase(double duration, double height, double offset, double springFrequency);

    std::string_view description() const override;
    double duration() const override { return _duration; }
    void calculateState(double time, simulation::ParticleState1d& state) const override;

private:
    double _duration;
    double _height;
    double _offset;
    double _springFrequency;
};

} // namespace slot::spin
