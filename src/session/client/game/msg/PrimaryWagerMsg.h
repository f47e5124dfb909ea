#pragma once

#include "session/client/game/msg/GameParamsMsg.h"
#include "session/client/interfaces/game/model/PrimaryWagerModel.h"

#include <memory>

namespace client::game::msg {

// The wager of a spin: the generic parameters, the currency, the game id when there is one,
// the free-spin flag and one "Bet" per bet.
class PrimaryWagerMsg : public GameParamsMsg {
public:
    static constexpr const char* PRIMARY_WAGER_MESSAGE_TYPE = "PrimaryWager";
    static constexpr const char* PRIMARY_WAGER_MESSAGE_CURRENCY = "Currency";
    static constexpr const char* PRIMARY_WAGER_MESSAGE_GAME_ID = "GameId";
    static constexpr const char* PRIMARY_WAGER_MESSAGE_FREE_SPIN = "Freespin";
    static constexpr const char* PRIMARY_WAGER_MESSAGE_BET_ELEMENT = "Bet";
    static constexpr const char* PRIMARY_WAGER_MESSAGE_BET_ID = "BetId";
    static constexpr const char* PRIMARY_WAGER_MESSAGE_BET_AMOUNT = "Amount";
    static constexpr const char* PRIMARY_WAGER_MESSAGE_BET_TYPE = "Type";
    static constexpr const char* PRIMARY_WAGER_MESSAGE_BET_POSITION = "Position";
    static constexpr const char* PRIMARY_WAGER_MESSAGE_DECISION_ID = "DecisionId";

    // Throws for a missing model or bet, or parameters that have no wire form.
    explicit PrimaryWagerMsg(const std::shared_ptr<interfaces::game::model::PrimaryWagerModel>& model);
};

} // namespace client::game::msg
