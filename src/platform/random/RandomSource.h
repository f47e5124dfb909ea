#pragma once

#include <cstdint>

namespace platform::random {

// A source of uniformly drawn numbers for the client's own choices (reconnect delays, start
// positions, sound picks). Not for keys: those come from SecureRandom.
class RandomSource {
public:
    virtual ~RandomSource() = default;

    // A number in [0, 1).
    virtual double uniform() = 0;
    // A whole number from min to max, both included; min when max < min.
    std::int64_t wholeNumber(std::int64_t min, std::int64_t max);
};

} // namespace platform::random
