/*
 * Adds up finished loads and keeps a byte-weighted mean speed.
 */
#include "foundation/client/loading/LoadStatistics.h"

namespace client::loading {

double LoadStatistics::speed(std::size_t bytesLoaded, double elapsedMs) {
    return static_cast<double>(bytesLoaded) / elapsedMs;
}

void LoadStatistics::addCompletedLoad(std::size_t bytesLoaded, double elapsedMs) {
    const double bytes = static_cast<double>(bytesLoaded);
    BYTES_TOTAL += bytes;
    LOAD_TIME_TOTAL += elapsedMs / 1000;
    const double loadSpeed = speed(bytesLoaded, elapsedMs);
    if (AVG_SPEED == 0) {
        AVG_SPEED = loadSpeed;
    } else {
        // The total already includes this load: 1000 bytes at 100, then 3000 at 200, weigh 0.75
        // and give 175.
        const double weight = bytes / BYTES_TOTAL;
        AVG_SPEED = AVG_SPEED * (1 - weight) + loadSpeed * weight;
    }
}

} // namespace client::loading
