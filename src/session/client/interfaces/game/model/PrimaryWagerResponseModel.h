/*
 * Collects the parts of one wager answer through setters and add methods, then serves them to
 * readers and to toString(). Bet verdicts and bet status entries sit in two separate lists, and
 * the parameters in the inherited base. The model checks nothing, so consistency between flags,
 * amounts and lists rests with the code that fills it.
 */
#pragma once

#include "session/client/interfaces/betting/model/BetModel.h"
#include "session/client/interfaces/betting/model/BetStatusInfoModel.h"
#include "session/client/interfaces/general/model/GenericParamsModel.h"

#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace client::interfaces::game::model {

// The server's answer to a wager: a verdict per bet, the round's amounts in currency units and
// state, and among the parameters the outcome of the game.
class PrimaryWagerResponseModel : public general::model::GenericParamsModel {
public:
    const std::string& gameId() const { return _gameId; }
    void gameId(std::string value) { _gameId = std::move(value); }
    double creditsAfterBet() const { return _creditsAfterBet; }
    void creditsAfterBet(double value) { _creditsAfterBet = value; }
    double finalCredits() const { return _finalCredits; }
    void finalCredits(double value) { _finalCredits = value; }
    const std::string& currency() const { return _currency; }
    void currency(std::string value) { _currency = std::move(value); }
    const std::vector<betting::model::BetModelPtr>& betResults() const { return _betResults; }
    // Appends in call order with no check for a repeated bet id, so adding a bet twice lists it
    // twice. The pointer must not be null, because toString() dereferences it.
    void addBetResult(betting::model::BetModelPtr bet) { _betResults.push_back(std::move(bet)); }
    double totalStake() const { return _totalStake; }
    void totalStake(double value) { _totalStake = value; }
    double totalWin() const { return _totalWin; }
    void totalWin(double value) { _totalWin = value; }
    // Nothing keeps this list equal in length or order to betResults(), so match entries by betId
    // rather than by index.
    const std::vector<betting::model::BetStatusInfoModelPtr>& betInfos() const { return _betInfos; }
    void addBetInfo(betting::model::BetStatusInfoModelPtr info) { _betInfos.push_back(std::move(info)); }
    bool progressive() const { return _progressive; }
    void progressive(bool value) { _progressive = value; }
    bool secondaryGame() const { return _secondaryGame; }
    void secondaryGame(bool value) { _secondaryGame = value; }
    bool finished() const { return _finished; }
    void finished(bool value) { _finished = value; }
    const std::string& gameState() const { return _gameState; }
    void gameState(std::string value) { _gameState = std::move(value); }

    std::string toString() const override;
    std::string className() const override { return "PrimaryWagerResponseModel"; }

private:
    // Default for the amounts below, telling "not set" from a real 0. Comparing with == against
    // this constant is false even for an unset amount; use std::isnan.
    static constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

    std::string _gameId;
    double _creditsAfterBet = NaN;
    double _finalCredits = NaN;
    std::string _currency;
    std::vector<betting::model::BetModelPtr> _betResults;
    double _totalStake = NaN;
    double _totalWin = NaN;
    std::vector<betting::model::BetStatusInfoModelPtr> _betInfos;
    // The three flags start false, so an unfilled model looks like an unfinished round without a
    // secondary game.
    bool _progressive = false;
    bool _secondaryGame = false;
    bool _finished = false;
    std::string _gameState;
};

} // namespace client::interfaces::game::model
