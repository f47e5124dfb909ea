/*
 * Keeps the bet sums and lists in step when a game ends, a position is dropped or bets are
 * rejected, and tests a new amount against the limits. Ending a game turns the running bets into
 * the previous ones, which a position reset then thins out.
 */
#include "host/client/interfaces/content/betting/BettingModel.h"

#include "platform/number/NumberText.h"

#include <algorithm>

namespace client::interfaces::content::betting {

bool BettingModel::checkBetLimits(double amount) const {
    if (!BetLimits) {
        return true;
    }
    // The minimum applies to the new amount alone, the maximum to the running sum: with limits 1
    // and 100 and 95 already bet, 5 passes and 6 fails.
    return !(amount < BetLimits->MinBet()) && !(BetAmount + amount > BetLimits->MaxBet());
}

void BettingModel::resetBetCounters() {
    // A game without a bet sum leaves the older previous bets in place.
    if (BetAmount > 0) {
        _previousBets = Bets;
        _previousBetAmount = BetAmount;
    }
    Bets.clear();
    BettingHistoryStack.clear();
    CurrentBetPhase = "";
    BetAmount = 0;
    WonAmount = 0;
    CreditsAfterBet = CurrentCredits;
}

void BettingModel::resetPreviousBetCounterOnPosition(int position) {
    // Rebuilt from the entries that stay, so sum and table agree.
    _previousBetAmount = 0;
    for (auto entry = _previousBets.begin(); entry != _previousBets.end();) {
        const auto& bet = entry->second;
        if (platform::number::parseInt(bet->position().value_or(""), 10) == position) {
            entry = _previousBets.erase(entry);
        } else {
            _previousBetAmount += bet->stake();
            ++entry;
        }
    }
}

void BettingModel::removeRejectedBetsFromHistory(const std::optional<BetList>& bets) {
    if (!bets) {
        return;
    }
    for (const auto& rejected : *bets) {
        for (auto& entry : BettingHistoryStack) {
            const auto same = std::find_if(entry.begin(), entry.end(), [&](const auto& bet) {
                return bet && rejected && bet->betId() == rejected->betId();
            });
            if (same != entry.end()) {
                entry.erase(same);
                break;
            }
        }
    }
    std::erase_if(BettingHistoryStack, [](const BetList& entry) { return entry.empty(); });
}

} // namespace client::interfaces::content::betting
