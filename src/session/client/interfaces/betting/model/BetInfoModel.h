#pragma once

#include "platform/Object.h"

#include <optional>
#include <string>
#include <vector>

namespace client::interfaces::betting::model {

// The bets of one game: BetModel entries in a wager, BetStatusInfoModel verdicts when the
// server has judged them.
class BetInfoModel : public platform::Object {
public:
    using BetList = std::vector<platform::ObjectPtr>;

    const std::optional<std::string>& gameId() const { return _gameId; }
    void gameId(std::optional<std::string> value) { _gameId = std::move(value); }
    // None until the first bet is added or a list is set.
    const std::optional<BetList>& bets() const { return _bets; }
    void bets(std::optional<BetList> value) { _bets = std::move(value); }
    void addBet(platform::ObjectPtr bet) {
        if (!_bets) {
            _bets.emplace();
        }
        _bets->push_back(std::move(bet));
    }

    std::string className() const override { return "BetInfoModel"; }

private:
    std::optional<std::string> _gameId;
    std::optional<BetList> _bets;
};

// A wager as a game logic hands it to the game-round service.
class MakeBetModel : public BetInfoModel {
public:
    // The wager's currency code.
    const std::optional<std::string>& currencyBet() const { return _currencyBet; }
    void currencyBet(std::optional<std::string> value) { _currencyBet = std::move(value); }

    std::string className() const override { return "MakeBetModel"; }

private:
    std::optional<std::string> _currencyBet;
};

} // namespace client::interfaces::betting::model
