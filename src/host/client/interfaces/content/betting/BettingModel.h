#pragma once

#include "session/client/interfaces/betting/model/BetLimitModel.h"
#include "session/client/interfaces/betting/model/BetModel.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace client::interfaces::content::betting {

// The client-side record of the bets of one game: every bet by id, the bets still to send, the
// placed lists for undo, the previous game's bets for repeat, and the running amounts in currency
// units.
class BettingModel {
public:
    using BetList = std::vector<::client::interfaces::betting::model::BetModelPtr>;
    using BetTable = std::map<std::string, ::client::interfaces::betting::model::BetModelPtr>;

    // Credits above this refuse every new bet.
    static constexpr double CREDIT_LIMIT = 999999.99;

    double BetAmount = 0;
    double PreviousBetAmount() const { return _previousBetAmount; }
    // None until the game configuration brings them.
    std::shared_ptr<::client::interfaces::betting::model::BetLimitModel> BetLimits;
    BetList UnsentBets;
    double WonAmount = 0;
    double CurrentCredits = 0;
    double CreditsAfterBet = 0;
    std::optional<std::string> Currency;
    std::optional<std::string> CurrentGameId;
    std::optional<std::string> CurrentBetPhase;
    // Cancel-all bets included, until deleted.
    BetTable Bets;
    // One entry per list that placeBet accepted, most recent last.
    std::vector<BetList> BettingHistoryStack;
    const BetTable& PreviousBets() const { return _previousBets; }

    // False when the credits are below the amount; the stakes already placed are not subtracted,
    // the server refuses such bets.
    bool checkCredits(double amount) const { return !(CurrentCredits < amount); }
    bool checkMaxCredits() const { return !(CurrentCredits > CREDIT_LIMIT); }
    // Both bounds inclusive. Without limits every amount passes: they come with the game
    // configuration, and the server judges each bet all the same.
    bool checkBetLimits(double amount) const;
    // Ends a game: its bets become the previous ones when it had a bet sum.
    void resetBetCounters();
    // Forgets the previous bets on that position (read as a leading whole number).
    void resetPreviousBetCounterOnPosition(int position);
    // Each bet leaves the oldest history entry that holds its id; emptied entries are dropped.
    void removeRejectedBetsFromHistory(const std::optional<BetList>& bets);

private:
    double _previousBetAmount = 0;
    BetTable _previousBets;
};

} // namespace client::interfaces::content::betting
