#pragma once

#include "session/client/interfaces/betting/model/BetModel.h"
#include "session/client/interfaces/general/model/GenericParamsModel.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace client::interfaces::game::model {

// The request from which the PrimaryWager command is written.
class PrimaryWagerModel : public general::model::GenericParamsModel {
public:
    using BetList = std::vector<betting::model::BetModelPtr>;

    const std::optional<std::string>& currency() const { return _currency; }
    void currency(std::optional<std::string> value) { _currency = std::move(value); }
    // Shared, not copied: a list set here is the one addBet appends to.
    const std::shared_ptr<BetList>& bets() const { return _bets; }
    void bets(std::shared_ptr<BetList> value) { _bets = std::move(value); }
    void addBet(betting::model::BetModelPtr bet) { _bets->push_back(std::move(bet)); }
    // Sent only when set and not empty.
    const std::optional<std::string>& gameId() const { return _gameId; }
    void gameId(std::optional<std::string> value) { _gameId = std::move(value); }
    bool freespin() const { return _freespin; }
    void freespin(bool value) { _freespin = value; }

    std::string className() const override { return "PrimaryWagerModel"; }

private:
    std::optional<std::string> _currency;
    std::shared_ptr<BetList> _bets = std::make_shared<BetList>();
    std::optional<std::string> _gameId;
    bool _freespin = false;
};

} // namespace client::interfaces::game::model
