/*
 * Combines the inherited parameters and offer list with the ids, state and closing balance of one
 * answer. A following offer is found in the SecondaryGameInfos base, whose list stays unset until
 * one is added.
 */
#pragma once

#include "session/client/interfaces/game/model/SecondaryGameInfo.h"
#include "session/client/interfaces/general/model/GenericParamsModel.h"

#include <limits>
#include <string>

namespace client::interfaces::game::model {

// The answer to the end of a secondary game: the round is idle, or the next offer follows.
class SecondaryGameEndedResponseModel : public general::model::GenericParamsModel, public SecondaryGameInfos {
public:
    const std::string& gameId() const { return _gameId; }
    void gameId(std::string value) { _gameId = std::move(value); }
    // Separate from the ids in the inherited list, where each SecondaryGameInfo holds a
    // secondaryGameId of its own.
    const std::string& secondaryGameId() const { return _secondaryGameId; }
    void secondaryGameId(std::string value) { _secondaryGameId = std::move(value); }
    const std::string& gameState() const { return _gameState; }
    void gameState(std::string value) { _gameState = std::move(value); }
    double finalCredits() const { return _finalCredits; }
    void finalCredits(double value) { _finalCredits = value; }
    const std::string& currency() const { return _currency; }
    void currency(std::string value) { _currency = std::move(value); }

    std::string className() const override { return "SecondaryGameEndedResponseModel"; }

private:
    std::string _gameId;
    std::string _secondaryGameId;
    std::string _gameState;
    // NaN until set, so test with std::isnan before showing or adding it; the amount has meaning
    // only together with the currency below.
    double _finalCredits = std::numeric_limits<double>::quiet_NaN();
    std::string _currency;
};

} // namespace client::interfaces::game::model
