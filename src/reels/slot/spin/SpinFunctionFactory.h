#pragma once

#include <string_view>
#include <vector>

#include "reels/slot/spin/ISpinFunction.h"
#include "reels/slot/spin/SpinParameters.h"

namespace slot::spin {

// Builds spin functions from parameter records with the optional parts "delay", "launch",
// "move" and "swing", chaining the parts so that position and velocity are continuous.
class SpinFunctionFactory final {
public:
    SpinFunctionFactory() = delete;

    static constexpr double DEFAULT_LAUNCH_RELEASE = 0.25;
    static constexpr double DEFAULT_LAUNCH_FREQUENCY = 1;
    static constexpr double DEFAULT_SWING_CUT_OFF_DISTANCE = 1.0 / 1024;

    // One reel's spin function; none, with a warning, when a part lacks a number it needs.
    static SpinFunctionPtr createSingle(const SpinParameters& parameters);

    // One spin function per entry of "reels". Unless "referenceReel" is negative, every reel
    // with a move part holds at the speed of the reference reel (default the last), each in the
    // direction of its own distance; that speed is written into the reel's move part as
    // "holdingVelocity". Empty, with a warning, when the set cannot be built.
    static std::vector<SpinFunctionPtr> createSet(SpinParameters& parameters);

    static constexpr std::string_view DELAY = "delay";
    static constexpr std::string_view LAUNCH = "launch";
    static constexpr std::string_view MOVE = "move";
    static constexpr std::string_view SWING = "swing";
    static constexpr std::string_view DURATION = "duration";
    static constexpr std::string_view HEIGHT = "height";
    static constexpr std::string_view RELEASE = "release";
    static constexpr std::string_view FREQUENCY = "frequency";
    static constexpr std::string_view DISTANCE = "distance";
    static constexpr std::string_view ACCELERATING_DURATION = "acceleratingDuration";
    static constexpr std::string_view HOLDING_DURATION = "holdingDuration";
    static constexpr std::string_view HOLDING_VELOCITY = "holdingVelocity";
    static constexpr std::string_view CUT_OFF_DISTANCE = "cutOffDistance";
    static constexpr std::string_view REELS = "reels";
    static constexpr std::string_view REFERENCE_REEL = "referenceReel";
};

} // namespace slot::spin
