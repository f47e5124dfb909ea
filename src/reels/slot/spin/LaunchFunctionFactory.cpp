/*
 * Builds the launch of a spin as two spring phases, a wind-up and a release, and appends them to
 * the caller's list in that order. Both share one angular speed, and the distance and velocity at
 * the end of the release are kept.
 */
#include "reels/slot/spin/LaunchFunctionFactory.h"

#include <cmath>
#include <memory>
#include <numbers>

#include "reels/slot/spin/ReleasingSpringPhase.h"
#include "reels/slot/spin/StretchingSpringPhase.h"

namespace slot::spin {

LaunchFunctionFactory::LaunchFunctionFactory(double duration, double height, double release,
                                             double swingFrequency, SpinPhaseList& phases) {
    const double releaseAngle = release * std::numbers::pi;
    const double totalAngle = releaseAngle + swingFrequency * std::numbers::pi;
    const double omega = totalAngle / duration;

    // The wind-up sweeps twice releaseAngle, and the release the rest, from releaseAngle to
    // swingFrequency · π. For duration 1, release 0.25 and swingFrequency 1.75, omega is 2π and
    // the phases last 0.25 and 0.75.
    const double windUpDuration = duration * 2 * releaseAngle / totalAngle;
    const double releaseDuration = duration - windUpDuration;

    // Either way the largest displacement is height: inside the release for an early hand-over,
    // at the wind-up's turning point for a late one.
    double amplitude = 0;
    double halfHeight = 0;
    // Both branches agree at 0.5. release must be above 0, because the sine of its angle is a
    // divisor here.
    if (release <= 0.5) {
        amplitude = height;
        halfHeight = amplitude * 0.5 / std::sin(releaseAngle);
    } else {
        amplitude = height * std::sin(releaseAngle);
        halfHeight = height * 0.5;
    }

    phases.push_back(std::make_shared<StretchingSpringPhase>(windUpDuration, halfHeight, omega));
    phases.push_back(std::make_shared<ReleasingSpringPhase>(releaseDuration, amplitude, releaseAngle, omega));

    _endDistance = amplitude * std::sin(swingFrequency * std::numbers::pi);
    _endVelocity = amplitude * omega * std::cos(swingFrequency * std::numbers::pi);
}

} // namespace slot::spin
