#pragma once

#include "reels/slot/spin/ISpinPhase.h"

namespace slot::spin {

// The launch of a spin: a spring wind-up and its release, joined so that position and
// velocity are continuous.
class LaunchFunctionFactory {
public:
    // Appends the wind-up and the release to phases. release is the fraction of π at which the
    // wind-up hands over; the release swing runs up to the angle swingFrequency · π.
    LaunchFunctionFactory(double duration, double height, double release, double swingFrequency,
                          SpinPhaseList& phases);

    // Position and velocity at the end of the launch.
    double endDistance() const { return _endDistance; }
    double endVelocity() const { return _endVelocity; }

private:
    double _endDistance;
    double _endVelocity;
};

} // namespace slot::spin
