#pragma once

#include "devserver/game/Money.h"
#include "devserver/game/Wallet.h"

#include <optional>
#include <string>
#include <vector>

namespace devserver::game {

// Where the game was played, so that a later session can name the round to restore.
struct RoundOrigin {
    std::string contentSessionId;
    std::string contentId;
    std::string configuredContentId;
    std::string contentGroupId;
    std::string egmId;
};

// One stored request and its answer, both whole messages, replayed by a client that restores.
struct Exchange {
    std::string request;
    std::string response;
};

enum class RoundPhase { Wagered, GambleOffered, GambleResolved, Over };

// One round from its wager to idle: the stake is taken by the wager, the win is paid when the
// round is over, after any red/black gamble on it.
class Round {
public:
    static constexpr int MAX_GAMBLE_STEPS = 5;

    Round(std::string gameId, RoundOrigin origin, Money::Cents win);

    // After the primary game: true when the win is offered for a gamble; else it is paid.
    bool endPrimary(Wallet& wallet);
    // Stakes the offered amount on a colour against the drawn one; true when won.
    bool gamble(const std::string& choice, const std::string& drawn);
    // Ends a gamble in safety: the saved part of the amount stays, and no further gamble follows.
    void gambleSafety(Money::Cents saved);
    // After a gamble: true when the doubled amount is offered again; else what is left is paid.
    bool endGamble(Wallet& wallet);
    // Takes the amount on offer instead of gambling.
    void collect(Wallet& wallet);

    RoundPhase phase() const { return _phase; }
    const std::string& gameId() const { return _gameId; }
    const RoundOrigin& origin() const { return _origin; }
    Money::Cents win() const { return _win; }
    // The amount offered for, or won by, the current gamble.
    Money::Cents amount() const { return _amount; }
    std::string secondaryGameId() const { return _gameId + "-G" + std::to_string(_gambleSteps); }

    // A slot game's round: the outcome document of each free game still to be played, in order,
    // and the gamble result a script gives.
    void setSlotPlay(std::vector<std::string> freeGames, std::optional<std::string> scriptedGamble) {
        _slot = true;
        _freeGames = std::move(freeGames);
        _scriptedGamble = std::move(scriptedGamble);
    }
    bool isSlot() const { return _slot; }
    bool hasFreeGame() const { return _nextFreeGame < _freeGames.size(); }
    const std::string& takeFreeGame() { return _freeGames[_nextFreeGame++]; }
    const std::optional<std::string>& scriptedGamble() const { return _scriptedGamble; }

    void record(Exchange exchange) { _exchanges.push_back(std::move(exchange)); }
    const std::vector<Exchange>& exchanges() const { return _exchanges; }

private:
    void pay(Wallet& wallet);

    std::string _gameId;
    RoundOrigin _origin;
    Money::Cents _win;
    Money::Cents _amount = 0;
    int _gambleSteps = 0;
    RoundPhase _phase = RoundPhase::Wagered;
    std::vector<Exchange> _exchanges;
    bool _slot = false;
    bool _safety = false;
    std::vector<std::string> _freeGames;
    std::size_t _nextFreeGame = 0;
    std::optional<std::string> _scriptedGamble;
};

} // namespace devserver::game
