#include "platform/random/SeededRandom.h"

namespace platform::random {

SeededRandom::SeededRandom() : _engine(std::random_device{}()) {}

SeededRandom::SeededRandom(std::uint64_t seed) : _engine(seed) {}

double SeededRandom::uniform() {
    // The top 53 bits fill a double's mantissa exactly, so 1.0 can never come out.
    return static_cast<double>(_engine() >> 11) * 0x1.0p-53;
}

} // namespace platform::random
