/*
 * Derives every reel's strip from one base strip of sixteen symbols.
 */
#include "reel-demo/DemoStrips.h"

namespace reeldemo {

DemoStrips::DemoStrips(std::int32_t numReels) {
    const slot::model::ReelStrip base = {0, 1, 2, 0, 3, 1, 4, 2, 0, 5, 1, 3, 2, 4, 0, 1};
    for (std::int32_t reel = 0; reel < numReels; ++reel) {
        slot::model::ReelStrip strip;
        for (std::size_t i = 0; i < base.size(); ++i) {
            // Each reel starts three places further on: reel 1 reads 0, 3, 1, 4 from base[3] and
            // wraps to base[0] at i = 13.
            strip.push_back(base[(i + static_cast<std::size_t>(reel) * 3) % base.size()]);
        }
        _strips.push_back(std::move(strip));
    }
}

} // namespace reeldemo
