#include "devserver/game/SlotSimulator.h"

#include "devserver/game/SlotEngine.h"

#include <iomanip>
#include <sstream>

namespace devserver::game {

SlotSimulation SlotSimulator::run(const SlotGameData& game, long rounds, std::uint64_t seed) {
    OutcomeSource source(seed);
    SlotEngine engine(game, source);
    SlotSimulation simulation;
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
        for (auto& [feature, count] : simulation.features) {
            count += SlotEngine::carries(round, feature);
        }
    }
    return simulation;
}

void SlotSimulator::print(const SlotGameData& game, const SlotSimulation& simulation, std::ostream& out) {
    auto percent = [](double share) {
        std::ostringstream text;
        text << std::fixed << std::setprecision(2) << share * 100 << " %";
        return text.str();
    };
    out << "game " << game.name << " (content " << game.contentId << "), " << simulation.rounds << " rounds\n"
        << "return to player " << percent(simulation.returnToPlayer()) << "\n"
        << "hit rate " << percent(simulation.hitRate()) << "\n";
    for (const auto& [feature, count] : simulation.features) {
        out << feature << " "
            << percent(simulation.rounds ? static_cast<double>(count) / simulation.rounds : 0) << "\n";
    }
}

} // namespace devserver::game
