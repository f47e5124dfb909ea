/*
 * Computes a sine wave inside an exponential envelope, starting at position 0 with velocity height
 * · frequency. The envelope dies down only when damp is negative.
 */
#include "reels/slot/spin/UnderdampedSwingingPhase.h"

#include <cmath>

#include "reels/slot/spin/SpinPhaseDescription.h"

namespace slot::spin {

UnderdampedSwingingPhase::UnderdampedSwingingPhase(double duration, double damp, double frequency,
                                                   double height)
    : _duration(duration), _damp(damp), _frequency(frequency), _height(height) {}

std::string_view UnderdampedSwingingPhase::description() const {
    return SpinPhaseDescription::STOPPING;
}

void UnderdampedSwingingPhase::calculateState(double time, simulation::ParticleState1d& state) const {
    const double envelope = std::exp(_damp * time);
    const double angle = _frequency * time;
    const double sine = std::sin(angle);
    state.setPosition(_height * envelope * sine);
    // The product rule applied to the position: the first term comes from the sine, the second
    // from the envelope. Without the second, the velocity would not match the motion while the
    // swing decays.
    state.setVelocity(_height * (envelope * _frequency * std::cos(angle) + _damp * envelope * sine));
}

} // namespace slot::spin
