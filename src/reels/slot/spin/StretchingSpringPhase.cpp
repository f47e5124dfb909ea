/*
 * Computes a wind-up that begins at position 0 with velocity 0, so it joins a reel at rest without
 * a jump.
 */
#include "reels/slot/spin/StretchingSpringPhase.h"

#include <cmath>

#include "reels/slot/spin/SpinPhaseDescription.h"

namespace slot::spin {

StretchingSpringPhase::StretchingSpringPhase(double duration, double halfHeight, double frequency)
    : _duration(duration), _halfHeight(halfHeight), _frequency(frequency) {}

std::string_view StretchingSpringPhase::description() const {
    return SpinPhaseDescription::STRETCHING_SPRING;
}

void StretchingSpringPhase::calculateState(double time, simulation::ParticleState1d& state) const {
    const double angle = _frequency * time;
    // The velocity below is the derivative of this position, so both must change together. With
    // halfHeight 0.5 and frequency 2, angle π/2 gives position 0.5 and velocity 1, and angle π
    // gives 1 and 0.
    state.setPosition(_halfHeight - _halfHeight * std::cos(angle));
    state.setVelocity(_halfHeight * _frequency * std::sin(angle));
}

} // namespace slot::spin
