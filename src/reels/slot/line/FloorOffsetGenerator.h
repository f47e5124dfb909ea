#pragma once

#include <cstdint>
#include <map>

namespace slot::line {

// Hands out the vertical offsets that draw apart lines starting on the same floor: the lines
// of one start floor get 0, 1, −1, 2, −2, ... steps, mirrored for the upper floors so that an
// upper floor's second line moves up and a lower floor's moves down.
class FloorOffsetGenerator {
public:
    FloorOffsetGenerator(std::int32_t floorCount, double offsetYFactor, bool negateMidOffset = false);

    // Every floor's count back to 0.
    void reset();
    // The offset in floors for the next line that starts on startFloor.
    double next(std::int32_t startFloor);

private:
    std::int32_t _floorCount;
    double _offsetYFactor;
    bool _negateMidOffset;
    // Lines given an offset since the last reset, per start floor; a floor outside the window
    // simply gets a count of its own.
    std::map<std::int32_t, std::int32_t> _startCounts;
};

} // namespace slot::line
