#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "reels/slot/spin/ISpinFunction.h"

namespace slot::spin {

// Builds spin functions of three phases (accelerate, hold, swing) from a list of distances,
// with the last reel setting the holding speed of all.
class RunUpSpinFunctionFactory final {
public:
    RunUpSpinFunctionFactory() = delete;

    // Holding index 1; the swing has the cut-off 1/1024.
    static SpinFunctionPtr createSingle(std::int32_t defaultDistance, double acceleratingDuration,
                                        double holdingDuration, double holdingVelocity,
                                        bool createByHoldingVelocity, double swingingDuration,
                                        double swingValue);

    // One spin function per distance (fractions cut). The last reel holds for holdingDuration;
    // every other reel holds at its speed in the direction of its own distance. Empty for no
    // distances.
    static std::vector<SpinFunctionPtr> createSet(std::span<const double> spinDistances,
                                                  double acceleratingDuration, double holdingDuration,
                                                  double swingingDuration, double swingValue);
};

} // namespace slot::spin
