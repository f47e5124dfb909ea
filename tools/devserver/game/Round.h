#pragma once

#include "devserver/game/Money.h"
#include "devserver/game/Wallet.h"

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
};

} // namespace devserver::game
