/*
 * Keeps the reel motionless for the phase's duration by reporting zero position and velocity at
 * whatever time is asked.
 */
#include "reels/slot/spin/DelayPhase.h"

#include "reels/slot/spin/SpinPhaseDescription.h"

namespace slot::spin {

DelayPhase::DelayPhase(double duration) : _duration(duration) {}

std::string_view DelayPhase::description() const {
    return SpinPhaseDescription::DELAYING;
}

void DelayPhase::calculateState(double, simulation::ParticleState1d& state) const {
    state.setPosition(0);
    state.setVelocity(0);
}

} // namespace slot::spin
