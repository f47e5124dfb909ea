#pragma once

#include "devserver/game/SlotGameData.h"

#include <cstdint>
#include <map>
#include <ostream>
#include <string>
#include <utility>

namespace devserver::game {

// What many rounds of one game returned, from the seeded source alone.
struct SlotSimulation {
    long rounds = 0;
    Money::Cents staked = 0;
    Money::Cents won = 0;
    long hits = 0;
    // Of each round's win as a share of its stake, for the spread of the measured return.
    double sumOfSquares = 0;
    // Rounds that carried each feature the game has.
    std::map<std::string, long> features;

    double returnToPlayer() const { return staked == 0 ? 0 : static_cast<double>(won) / staked; }
    double hitRate() const { return rounds == 0 ? 0 : static_cast<double>(hits) / rounds; }
    // The interval round the measured return that holds the true one in 99 of 100 runs.
    std::pair<double, double> interval99() const;
};

class SlotSimulator {
public:
    static constexpr Money::Cents STAKE = 100;

    static SlotSimulation run(const SlotGameData& game, long rounds, std::uint64_t seed);
    // The measured figures beside the exact return of the game.
    static void print(const SlotGameData& game, const SlotSimulation& simulation, std::ostream& out);
};

} // namespace devserver::game
