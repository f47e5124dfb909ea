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
    // A uniform index from 0 to count - 1.
    int drawIndex(int count) { return std::uniform_int_distribution<int>(0, count - 1)(_engine); }
    // True with a chance of perMille in a thousand.
    bool drawChance(int perMille) { return drawIndex(1000) < perMille; }
    // A fresh identifier in 8-4-4-4-12 upper-case hexadecimal form.
    std::string newId();

private:
    std::mt19937_64 _engine;
};

} // namespace devserver::game
