#pragma once

#include <string_view>

namespace slot::spin {

// The names the phases report; the game views react to them in the phase-change callback.
struct SpinPhaseDescription {
    static constexpr std::string_view DELAYING = "DELAYING";
    static constexpr std::string_view STRETCHING_SPRING = "STRETCHING_SPRING";
    static constexpr std::string_view RELEASING_SPRING = "RELEASING_SPRING";
    static constexpr std::string_view ACCELERATING = "ACCELERATING";
    static constexpr std::string_view HOLDING = "HOLDING";
    static constexpr std::string_view STOPPING = "STOPPING";
    static constexpr std::string_view RESTING = "RESTING";
};

} // namespace slot::spin
