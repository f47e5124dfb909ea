/*
 * Describes a resting reel as a phase whose position and velocity are 0 at any time, lasting for
 * the largest finite double rather than infinity.
 */
#include "reels/slot/spin/StopPhase.h"

#include <limits>

#include "reels/slot/spin/SpinPhaseDescription.h"

namespace slot::spin {

std::string_view StopPhase::description() const {
    return SpinPhaseDescription::RESTING;
}

double StopPhase::duration() const {
    return std::numeric_limits<double>::max();
}

void StopPhase::calculateState(double, simulation::ParticleState1d& state) const {
    state.setPosition(0);
    state.setVelocity(0);
}

} // namespace slot::spin
