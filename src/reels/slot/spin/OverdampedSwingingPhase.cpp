/*
 * Evaluates a motion that starts at the rest point with speed height · (dampA - dampB) and, with
 * both damping values negative, dies away towards that point again.
 */
#include "reels/slot/spin/OverdampedSwingingPhase.h"

#include <cmath>

#include "reels/slot/spin/SpinPhaseDescription.h"

namespace slot::spin {

OverdampedSwingingPhase::OverdampedSwingingPhase(double duration, double dampA, double dampB, double height)
    : _duration(duration), _dampA(dampA), _dampB(dampB), _height(height) {}

std::string_view OverdampedSwingingPhase::description() const {
    return SpinPhaseDescription::STOPPING;
}

void OverdampedSwingingPhase::calculateState(double time, simulation::ParticleState1d& state) const {
    const double a = std::exp(_dampA * time);
    const double b = std::exp(_dampB * time);
    state.setPosition(_height * (a - b));
    // The derivative of the position, so the speed matches the motion at each instant.
    state.setVelocity(_height * (_dampA * a - _dampB * b));
}

} // namespace slot::spin
