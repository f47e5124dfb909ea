/*
 * Plays a game many times at one fixed stake and reports what it returned next to the exact
 * figure. The run adds each round to running totals; the interval is worked out from those totals
 * alone, so no round is stored. Printing then sets them beside the return that SlotReturn
 * computes.
 */
#include "devserver/game/SlotSimulator.h"

#include "devserver/game/SlotEngine.h"
#include "devserver/game/SlotReturn.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <iomanip>
#include <sstream>

namespace devserver::game {

SlotSimulation SlotSimulator::run(const SlotGameData& game, long rounds, std::uint64_t seed) {
    OutcomeSource source(seed);
    SlotEngine engine(game, source);
    SlotSimulation simulation;
    // Starting each possible feature at zero keeps one that never occurs in the report, and the
    // loop below counts only the names entered here.
    for (const auto& feature : SlotEngine::featureNames()) {
        if (engine.canCarry(feature)) {
            simulation.features[feature] = 0;
        }
    }
    for (long i = 0; i < rounds; ++i) {
        const SlotRoundResult round = engine.playRound(STAKE);
        ++simulation.rounds;
        simulation.staked += STAKE;
        simulation.won += round.totalWin;
        simulation.hits += round.totalWin > 0;
        // A win of 250 on the stake of 100 is a share of 2.5 and adds 6.25 to the squares.
        const double share = static_cast<double>(round.totalWin) / STAKE;
        simulation.sumOfSquares += share * share;
        for (auto& [feature, count] : simulation.features) {
            count += SlotEngine::carries(round, feature);
        }
    }
    return simulation;
}

std::pair<double, double> SlotSimulation::interval99() const {
    if (rounds < 2) {
        return {0, std::numeric_limits<double>::infinity()};
    }
    // The return equals the mean of the rounds' shares only because run stakes the same amount
    // every round.
    const double mean = returnToPlayer();
    // Shares of 0 and 2 give squares of 4 and a mean of 1, so the variance is (4 - 2 * 1) / 1 = 2.
    // Rounding can push a near-zero difference below zero, which the square root couldn't take.
    const double variance = std::max(0.0, (sumOfSquares - rounds * mean * mean) / (rounds - 1));
    // The normal quantile that leaves half a percent on either side.
    const double half = 2.5758 * std::sqrt(variance / rounds);
    return {mean - half, mean + half};
}

void SlotSimulator::print(const SlotGameData& game, const SlotSimulation& simulation, std::ostream& out) {
    auto percent = [](double share) {
        std::ostringstream text;
        text << std::fixed << std::setprecision(2) << share * 100 << " %";
        return text.str();
    };
    // Built once for all chips, since the expected payments don't depend on the stake; only the
    // rounding to cents does.
    const SlotReturn exact(game);
    const auto interval = simulation.interval99();
    double lowest = 1e9;
    double highest = 0;
    for (const Money::Cents chip : game.chips) {
        lowest = std::min(lowest, exact.returnToPlayer(chip));
        highest = std::max(highest, exact.returnToPlayer(chip));
    }
    // Returns closer than 1e-9 count as equal, so floating-point noise doesn't show up as a range.
    const std::string everyChip =
        highest - lowest < 1e-9 ? " at every chip"
                                : ", " + percent(lowest) + " to " + percent(highest) + " over the chips";
    out << "game " << game.name << " (content " << game.contentId << "), " << simulation.rounds << " rounds\n"
        << "exact return to player " << percent(exact.returnToPlayer(STAKE)) << everyChip << "\n"
        << "measured return to player " << percent(simulation.returnToPlayer()) << ", 99 % interval "
        << percent(interval.first) << " to " << percent(interval.second) << "\n"
        << "hit rate " << percent(simulation.hitRate()) << "\n";
    // A round can count under several features, so these shares need not add up to 100 %.
    for (const auto& [feature, count] : simulation.features) {
        out << feature << " "
            << percent(simulation.rounds ? static_cast<double>(count) / simulation.rounds : 0) << "\n";
    }
}

} // namespace devserver::game
