/*
 * Evaluates a quadratic motion and its derivative at a given time.
 */
#include "reels/slot/spin/AcceleratingPhase.h"

#include "reels/slot/spin/SpinPhaseDescription.h"

namespace slot::spin {

AcceleratingPhase::AcceleratingPhase(double duration, double a0, double a1, double a2)
    : _duration(duration), _a0(a0), _a1(a1), _a2(a2) {}

std::string_view AcceleratingPhase::description() const {
    return SpinPhaseDescription::ACCELERATING;
}

void AcceleratingPhase::calculateState(double time, simulation::ParticleState1d& state) const {
    // With a0 = 1, a1 = 0 and a2 = 5, time 2 gives position 21 and velocity 20.
    state.setPosition((_a2 * time + _a1) * time + _a0);
    state.setVelocity(2 * _a2 * time + _a1);
}

} // namespace slot::spin
