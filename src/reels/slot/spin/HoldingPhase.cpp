/*
 * Moves the reel at constant speed, with position linear in the phase's local time.
 */
#include "reels/slot/spin/HoldingPhase.h"

#include "reels/slot/spin/SpinPhaseDescription.h"

namespace slot::spin {

HoldingPhase::HoldingPhase(double duration, double startDistance, double startVelocity)
    : _duration(duration), _startDistance(startDistance), _startVelocity(startVelocity) {}

std::string_view HoldingPhase::description() const {
    return SpinPhaseDescription::HOLDING;
}

void HoldingPhase::calculateState(double time, simulation::ParticleState1d& state) const {
    // From distance 2 at velocity 20, the position after 0.5 s is 12. Time is not clamped to the
    // duration.
    state.setPosition(_startDistance + _startVelocity * time);
    state.setVelocity(_startVelocity);
}

} // namespace slot::spin
