#pragma once

#include "reels/slot/spin/ISpinPhase.h"

namespace slot::spin {

// A reel at rest exactly on its landing point; its endless duration keeps a resting reel in it.
class StopPhase final : public ISpinPhase {
public:
    std::string_view description() const override;
    double duration() const override;
    void calculateState(double time, simulation::ParticleState1d& state) const override;
};

} // namespace slot::spin
