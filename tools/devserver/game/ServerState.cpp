/*
 * Builds the state all sessions share and keeps at most one open round per user name.
 */
#include "devserver/game/ServerState.h"

namespace devserver::game {

// The dealer is given _outcomes and the slot settings, so both members must stay declared before
// _slots.
ServerState::ServerState(AccountStore accounts, std::uint64_t seed, GameSettings settings)
    : _accounts(std::move(accounts)), _outcomes(seed), _settings(std::move(settings)),
      _slots(_settings.slots, _outcomes), _portalFreeSpins(_settings.globalFreespins) {}

Round* ServerState::openRound(const std::string& userName) {
    const auto round = _rounds.find(userName);
    return round == _rounds.end() ? nullptr : &round->second;
}

// Replaces a round still stored for the user; the returned reference holds until closeRound().
Round& ServerState::startRound(const std::string& userName, Round round) {
    return _rounds.insert_or_assign(userName, std::move(round)).first->second;
}

void ServerState::closeRound(const std::string& userName) {
    _rounds.erase(userName);
}

} // namespace devserver::game
