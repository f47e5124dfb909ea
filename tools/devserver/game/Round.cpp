/*
 * Carries a round through its phases and credits the wallet when it ends. The caller keeps the
 * order of calls, as pay adds the amount each time it runs.
 */
#include "devserver/game/Round.h"

namespace devserver::game {

Round::Round(std::string gameId, RoundOrigin origin, Money::Cents win)
    : _gameId(std::move(gameId)), _origin(std::move(origin)), _win(win), _amount(win) {}

bool Round::endPrimary(Wallet& wallet) {
    if (_win > 0) {
        _phase = RoundPhase::GambleOffered;
        return true;
    }
    pay(wallet);
    return false;
}

bool Round::gamble(const std::string& choice, const std::string& drawn) {
    ++_gambleSteps;
    const bool won = choice == drawn;
    _amount = won ? _amount * 2 : 0;
    _phase = RoundPhase::GambleResolved;
    return won;
}

void Round::gambleSafety(Money::Cents saved) {
    ++_gambleSteps;
    _amount = saved;
    _safety = true;
    _phase = RoundPhase::GambleResolved;
}

bool Round::endGamble(Wallet& wallet) {
    // A win of 500 cents doubled five times reaches 16000 and is paid, not offered again. A lost
    // gamble also ends here, paying 0.
    if (_amount > 0 && _gambleSteps < MAX_GAMBLE_STEPS && !_safety) {
        _phase = RoundPhase::GambleOffered;
        return true;
    }
    pay(wallet);
    return false;
}

void Round::collect(Wallet& wallet) {
    pay(wallet);
}

void Round::pay(Wallet& wallet) {
    wallet.balance += _amount;
    _phase = RoundPhase::Over;
}

} // namespace devserver::game
