#pragma once

#include "platform/random/RandomSource.h"

namespace platform::random {

// The random source that code reaches when none is handed to it: an entropy-seeded one unless
// a test installs its own for its scope; each installation restores the one before it.
class CurrentRandom {
public:
    explicit CurrentRandom(RandomSource& source);
    ~CurrentRandom();
    CurrentRandom(const CurrentRandom&) = delete;
    CurrentRandom& operator=(const CurrentRandom&) = delete;

    static RandomSource& get();

private:
    RandomSource* _previous;
};

} // namespace platform::random
