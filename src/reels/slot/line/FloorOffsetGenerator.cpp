/*
 * Counts the lines per start floor and turns each count into a signed step, scaled by the offset
 * factor.
 */
#include "reels/slot/line/FloorOffsetGenerator.h"

namespace slot::line {

FloorOffsetGenerator::FloorOffsetGenerator(std::int32_t floorCount, double offsetYFactor,
                                           bool negateMidOffset)
    : _floorCount(floorCount), _offsetYFactor(offsetYFactor), _negateMidOffset(negateMidOffset) {}

void FloorOffsetGenerator::reset() {
    _startCounts.clear();
}

double FloorOffsetGenerator::next(std::int32_t startFloor) {
    const std::int32_t count = _startCounts[startFloor]++;
    double step = count % 2 == 0 ? -count / 2.0 : (count + 1) / 2.0;
    const std::int64_t k = _negateMidOffset ? 1 : 0;
    // With three floors the middle one is mirrored (2 < 3) unless negateMidOffset is set (2 < 2
    // fails); an even floor count has no middle floor, so the flag changes nothing.
    if (static_cast<std::int64_t>(startFloor) * 2 < _floorCount - k) {
        step = -step;
    }
    return step * _offsetYFactor;
}

} // namespace slot::line
