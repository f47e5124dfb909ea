#pragma once

#include "devserver/game/AccountStore.h"
#include "devserver/game/AnsweredCommands.h"
#include "devserver/game/OutcomeSource.h"
#include "devserver/game/PortalFreeSpins.h"
#include "devserver/game/Round.h"
#include "devserver/game/SlotDealer.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>

namespace devserver::game {

// What the game server says about itself and how it plays.
struct GameSettings {
    std::string host = "127.0.0.1";
    std::uint16_t socketPort = 0;
    std::string serverVersion = "devserver 0.1";
    Money::Cents funBalance = 100000;
    Money::Cents minBet = 1;
    Money::Cents maxBet = 10000;
    // The coin value in 1/100000 of a currency unit: one cent.
    std::string denomination = "1000";
    // Answer this command with its error form (a test switch); empty for none.
    std::string errorCommand;
    // Push a ShowMessage after this many commands of a session (a test switch); 0 for never.
    int showMessageAfter = 0;
    SlotSettings slots;
    // Named parameters that some games read, sent only when switched on; empty for off.
    std::string globalFreespins;
    std::string progressiveStatus;
    std::string bagPrizes;
    // A content session ends with its connection: an Init on another connection that names it
    // opens a new one, unless it asks for the restore (a test switch).
    bool contentSessionPerConnection = false;
    // The gamble's answers carry only what the protocol's exchange names of them (a test switch).
    bool bareGamble = false;
};

// What all sessions share: the accounts, the unfinished rounds of real play, the random source.
class ServerState {
public:
    ServerState(AccountStore accounts, std::uint64_t seed, GameSettings settings);

    AccountStore& accounts() { return _accounts; }
    OutcomeSource& outcomes() { return _outcomes; }
    GameSettings& settings() { return _settings; }
    SlotDealer& slots() { return _slots; }
    PortalFreeSpins& portalFreeSpins() { return _portalFreeSpins; }

    // The round of an account that has not reached idle yet, or null.
    Round* openRound(const std::string& userName);
    Round& startRound(const std::string& userName, Round round);
    void closeRound(const std::string& userName);

    // The money commands answered for a login session, across its connections.
    AnsweredCommands& answeredCommands(const std::string& loginSessionId) {
        return _answered[loginSessionId];
    }

    long nextPushId() { return ++_pushIds; }
    long nextContentInstanceId() { return ++_contentInstances; }

private:
    AccountStore _accounts;
    OutcomeSource _outcomes;
    GameSettings _settings;
    SlotDealer _slots;
    PortalFreeSpins _portalFreeSpins;
    std::map<std::string, Round> _rounds;
    std::map<std::string, AnsweredCommands> _answered;
    long _pushIds = 1000000;
    long _contentInstances = 0;
};

} // namespace devserver::game
