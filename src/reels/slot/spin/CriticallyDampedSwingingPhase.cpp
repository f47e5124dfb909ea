/*
 * Computes a swing that leaves position 0 at the start velocity and decays back towards it, using
 * position v·t·e^(d·t) and its derivative.
 */
#include "reels/slot/spin/CriticallyDampedSwingingPhase.h"

#include <cmath>

#include "reels/slot/spin/SpinPhaseDescription.h"

namespace slot::spin {

CriticallyDampedSwingingPhase::CriticallyDampedSwingingPhase(double duration, double startVelocity,
                                                             double swingDamp)
    : _duration(duration), _startVelocity(startVelocity), _swingDamp(swingDamp) {}

std::string_view CriticallyDampedSwingingPhase::description() const {
    return SpinPhaseDescription::STOPPING;
}

void CriticallyDampedSwingingPhase::calculateState(double time, simulation::ParticleState1d& state) const {
    // swingDamp must be negative for the swing to die out. With velocity 10 and damp −5, the turn
    // comes at t = 0.2, at position 10 · 0.2 · e^−1 ≈ 0.74.
    const double decay = std::exp(_swingDamp * time);
    state.setPosition(_startVelocity * time * decay);
    state.setVelocity(_startVelocity * (1 + _swingDamp * time) * decay);
}

} // namespace slot::spin
