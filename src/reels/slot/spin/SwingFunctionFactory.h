#pragma once

#include "reels/slot/spin/ISpinPhase.h"

namespace slot::spin {

// The damped swing into the stop, starting at the rest point with the reel's incoming velocity.
class SwingFunctionFactory final {
public:
    SwingFunctionFactory() = delete;

    // Appends one stopping phase. swingValue > 0 makes that many half swings (underdamped),
    // 0 a critically damped swing, and a value in (−1, 0) an overdamped one. cutOffDistance is
    // the factor by which the envelope has died down at the end (the floors still left to the
    // rest point for the critically damped swing).
    static void create(double duration, double startVelocity, double swingValue, double cutOffDistance,
                       SpinPhaseList& phases);
};

} // namespace slot::spin
