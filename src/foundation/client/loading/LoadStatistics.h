#pragma once

#include <cstddef>

namespace client::loading {

// Totals over completed loads: bytes, seconds, and the mean speed in bytes per millisecond
// weighted by each load's share of the bytes.
class LoadStatistics {
public:
    // Speed of a load so far; infinite or not a number when no time has passed.
    static double speed(std::size_t bytesLoaded, double elapsedMs);
    void addCompletedLoad(std::size_t bytesLoaded, double elapsedMs);

    double BYTES_TOTAL = 0;
    double LOAD_TIME_TOTAL = 0;
    double AVG_SPEED = 0;
};

} // namespace client::loading
