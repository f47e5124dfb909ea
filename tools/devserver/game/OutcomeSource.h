#pragma once

#include <cstdint>
#include <random>
#include <string>

namespace devserver::game {

// Every outcome the server decides, from one seedable generator, so that a test run repeats.
class OutcomeSource {
public:
    explicit OutcomeSource(std::uint64_t seed) : _engine(seed) {}

    // The win of a round as a multiple of its stake, in percent (0 for a lost round).
    int drawWinPercent();
    // "RED" or "BLACK".
    std::string drawColour();
    // A fresh identifier in 8-4-4-4-12 upper-case hexadecimal form.
    std::string newId();

private:
    std::mt19937_64 _engine;
};

} // namespace devserver::game
