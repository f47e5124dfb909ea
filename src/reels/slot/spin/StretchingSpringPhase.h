#pragma once

#include "reels/slot/spin/ISpinPhase.h"

namespace slot::spin {

// The wind-up of a launch: a half-cosine swing away from the start point, turning at
// frequency · t = π with displacement 2 · halfHeight.
class StretchingSpringPhase final : public ISpinPhase {
public:
    StretchingSpringPhase(double duration, double halfHeight, double frequency);

    std::string_view description() const override;
    double duration() const override { return _duration; }
    void calculateState(double time, simulation::ParticleState1d& state) const override;

private:
    double _duration;
    double _halfHeight;
    double _frequency;
};

} // namespace slot::spin
