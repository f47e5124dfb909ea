/*
 * Sends each wallet and round request either to the account set by play() or to the session's own
 * fun state, depending on whether the account pointer is null.
 */
#include "devserver/game/Player.h"

namespace devserver::game {

Player::Player(ServerState& state) : _state(state) {
    _funWallet.balance = _state.settings().funBalance;
}

Wallet& Player::wallet() {
    return _account != nullptr ? _account->wallet : _funWallet;
}

Round* Player::round() {
    if (_account != nullptr) {
        return _state.openRound(_account->userName);
    }
    return _funRound ? &*_funRound : nullptr;
}

Round& Player::startRound(Round round) {
    if (_account != nullptr) {
        return _state.startRound(_account->userName, std::move(round));
    }
    // Replaces any fun round still held, which ends the life of the earlier Round object.
    return _funRound.emplace(std::move(round));
}

void Player::closeRound() {
    if (_account != nullptr) {
        _state.closeRound(_account->userName);
    } else {
        _funRound.reset();
    }
}

} // namespace devserver::game
