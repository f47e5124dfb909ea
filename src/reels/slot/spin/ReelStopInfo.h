#pragma once

#include <cstdint>

namespace slot::spin {

// How far a reel must travel before it can stop, as its graphic last drew it.
struct ReelStopInfo {
    // Floors from the current whole distance, in the direction of travel, to the first floor
    // the last drawing did not show.
    std::int32_t cutAbsDistance = 0;
    // Further floors beyond the cut line for every visible floor to lie past it at rest.
    std::int32_t stopAbsDistance = 0;
};

} // namespace slot::spin
