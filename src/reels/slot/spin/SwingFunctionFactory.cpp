/*
 * Turns a duration, an incoming velocity and a swing value into the constants of one damped phase,
 * chosen by the sign of the swing value. The height or velocity passed on makes the swing start at
 * the incoming speed. Duration and cutOffDistance must be above 0, since they are used as a
 * divisor and in a logarithm.
 */
#include "reels/slot/spin/SwingFunctionFactory.h"

#include <cmath>
#include <memory>
#include <numbers>

#include "reels/slot/spin/CriticallyDampedSwingingPhase.h"
#include "reels/slot/spin/OverdampedSwingingPhase.h"
#include "reels/slot/spin/UnderdampedSwingingPhase.h"

namespace slot::spin {

void SwingFunctionFactory::create(double duration, double startVelocity, double swingValue,
                                  double cutOffDistance, SpinPhaseList& phases) {
    if (swingValue > 0) {
        // The angle reaches π · swingValue at the end, so a whole swingValue ends on a zero of the
        // sine. Duration 0.5, swingValue 2 and velocity 10 give frequency 4π and height about 0.8.
        const double frequency = std::numbers::pi * swingValue / duration;
        const double damp = std::log(cutOffDistance) / duration;
        const double height = startVelocity / frequency;
        phases.push_back(std::make_shared<UnderdampedSwingingPhase>(duration, damp, frequency, height));
    } else if (swingValue == 0) {
        // Velocity times duration is a distance, 10 · 0.5 = 5 floors, and the damping shrinks it
        // to cutOffDistance by the end. abs keeps the logarithm defined for a reel moving
        // backwards; startVelocity must not be 0.
        const double swingDamp = std::log(cutOffDistance / (std::abs(startVelocity) * duration)) / duration;
        phases.push_back(std::make_shared<CriticallyDampedSwingingPhase>(duration, startVelocity, swingDamp));
    } else {
        const double dampA = std::log(cutOffDistance) / duration;
        const double dampB = dampA / (1 + swingValue);
        // dampB · swingValue equals dampA - dampB, so height times the difference of the two rates
        // is startVelocity. A swingValue of -0.5 makes dampB twice dampA.
        const double height = startVelocity / (dampB * swingValue);
        phases.push_back(std::make_shared<OverdampedSwingingPhase>(duration, dampA, dampB, height));
    }
}

} // namespace slot::spin
