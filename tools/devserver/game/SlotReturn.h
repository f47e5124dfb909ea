#pragma once

#include "devserver/game/SlotGameData.h"

#include <map>
#include <utility>

namespace devserver::game {

// The exact return of a game as the engine deals it: how often, on average per round, each row
// pays at each multiplier, worked out from the strips' symbols and the features' chances rather
// than by playing. A round's win is a sum of such prizes, so its expected value at any stake
// follows, the cent rounding of that stake included.
class SlotReturn {
public:
    explicit SlotReturn(const SlotGameData& game);

    // The expected win of a round at that stake, in cents.
    double expectedWin(Money::Cents stake) const;
    double returnToPlayer(Money::Cents stake) const {
        return expectedWin(stake) / static_cast<double>(stake);
    }

private:
    // Expected payments per game or round, by row and the multiplier it is paid at.
    using Payments = std::map<std::pair<const SlotPayRow*, int>, double>;
    struct GameOdds {
        Payments payments;
        double awardChance = 0; // that the game awards free games
    };

    GameOdds dealtGame(bool freeGame) const;
    void addLineWins(GameOdds& odds, int multiplier) const;
    void addScatterWins(GameOdds& odds, int multiplier) const;
    void addWindowFeatures(GameOdds& odds, bool freeGame, int multiplier) const;
    void addJokerRound(GameOdds& odds) const;
    double jokerAwardChance() const;
    // The expected number of free games a series plays that starts with that many, re-triggers
    // and the engine's bound included.
    double freeGamesPlayed(int awarded, double awardChance) const;

    const SlotGameData& _game;
    Payments _perRound;
};

} // namespace devserver::game
