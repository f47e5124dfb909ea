/*
 * Evaluates a sine whose angle grows from offset by springFrequency radians per unit of time, so
 * the swing can start in mid-motion.
 */
#include "reels/slot/spin/ReleasingSpringPhase.h"

#include <cmath>

#include "reels/slot/spin/SpinPhaseDescription.h"

namespace slot::spin {

ReleasingSpringPhase::ReleasingSpringPhase(double duration, double height, double offset,
                                           double springFrequency)
    : _duration(duration), _height(height), _offset(offset), _springFrequency(springFrequency) {}

std::string_view ReleasingSpringPhase::description() const {
    return SpinPhaseDescription::RELEASING_SPRING;
}

void ReleasingSpringPhase::calculateState(double time, simulation::ParticleState1d& state) const {
    const double angle = _springFrequency * time + _offset;
    state.setPosition(_height * std::sin(angle));
    // The chain rule brings in springFrequency: with height 2, frequency 3 and angle 0, the
    // position is 0 and the speed 6.
    state.setVelocity(_height * _springFrequency * std::cos(angle));
}

} // namespace slot::spin
