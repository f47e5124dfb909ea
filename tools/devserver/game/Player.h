#pragma once

#include "devserver/game/ServerState.h"

#include <optional>

namespace devserver::game {

// Who plays on a session: a real account, whose balance and unfinished round the server keeps
// across sessions, or fun play with a balance and round of the session's own.
class Player {
public:
    explicit Player(ServerState& state);

    // A real account, or null for fun play.
    void play(Account* account) { _account = account; }
    Account* account() const { return _account; }

    Wallet& wallet();
    // The round that has not reached idle yet, or null.
    Round* round();
    Round& startRound(Round round);
    void closeRound();

private:
    ServerState& _state;
    Account* _account = nullptr;
    Wallet _funWallet;
    std::optional<Round> _funRound;
};

} // namespace devserver::game
