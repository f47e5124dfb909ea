#pragma once

#include "platform/random/RandomSource.h"

#include <cstdint>
#include <random>

namespace platform::random {

// A repeatable sequence from a seed, for tests and the local game server; seeded from the
// system's entropy when no seed is given.
class SeededRandom : public RandomSource {
public:
    SeededRandom();
    explicit SeededRandom(std::uint64_t seed);

    double uniform() override;

private:
    std::mt19937_64 _engine;
};

} // namespace platform::random
