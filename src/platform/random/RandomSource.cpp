#include "platform/random/RandomSource.h"

#include <cmath>

namespace platform::random {

std::int64_t RandomSource::wholeNumber(std::int64_t min, std::int64_t max) {
    if (max <= min) {
        return min;
    }
    // Unsigned arithmetic, so that even the full 64-bit range neither overflows nor rounds
    // past max.
    std::uint64_t range = static_cast<std::uint64_t>(max) - static_cast<std::uint64_t>(min);
    double scaled = std::floor(uniform() * (static_cast<double>(range) + 1));
    std::uint64_t offset = scaled >= static_cast<double>(range) ? range : static_cast<std::uint64_t>(scaled);
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(min) + offset);
}

} // namespace platform::random
