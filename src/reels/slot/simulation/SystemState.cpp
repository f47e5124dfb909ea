/*
 * Holds a fixed-length vector; copying from a shorter state leaves the remaining elements as they
 * were.
 */
#include "reels/slot/simulation/SystemState.h"

#include <algorithm>

namespace slot::simulation {

SystemState::SystemState(std::uint32_t length) : _x(length, 0.0) {}

void SystemState::copyFrom(const SystemState& source) {
    const std::size_t count = std::min(source._x.size(), _x.size());
    std::copy_n(source._x.begin(), count, _x.begin());
}

} // namespace slot::simulation
