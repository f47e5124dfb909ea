/*
 * Gathers the fields of one answer from two bases and its own members: parameters come from
 * GenericParamsModel, the offered games from SecondaryGameInfos. The setters store values
 * independently and derive nothing from each other, so whoever fills the model has to keep the
 * flags, ids and offer list consistent.
 */
#pragma once

#include "session/client/interfaces/game/model/SecondaryGameInfo.h"
#include "session/client/interfaces/general/model/GenericParamsModel.h"

#include <limits>
#include <string>

namespace client::interfaces::game::model {

// The server's answer to the end of a primary game: the round is idle, a secondary game is
// offered, or an additional game follows.
class PrimaryGameEndedResponseModel : public general::model::GenericParamsModel, public SecondaryGameInfos {
public:
    const std::string& gameId() const { return _gameId; }
    void gameId(std::string value) { _gameId = std::move(value); }
    double finalCredits() const { return _finalCredits; }
    void finalCredits(double value) { _finalCredits = value; }
    const std::string& currency() const { return _currency; }
    void currency(std::string value) { _currency = std::move(value); }
    double totalWin() const { return _totalWin; }
    void totalWin(double value) { _totalWin = value; }
    bool progressive() const { return _progressive; }
    void progressive(bool value) { _progressive = value; }
    // Stored apart from the inherited secondaryGameInfos list: setting the flag adds no offer, and
    // adding an offer does not raise the flag.
    bool secondaryGame() const { return _secondaryGame; }
    void secondaryGame(bool value) { _secondaryGame = value; }
    // False: an additional game follows.
    bool finished() const { return _finished; }
    void finished(bool value) { _finished = value; }
    const std::string& gameState() const { return _gameState; }
    void gameState(std::string value) { _gameState = std::move(value); }
    const std::string& additionalGameId() const { return _additionalGameId; }
    void additionalGameId(std::string value) { _additionalGameId = std::move(value); }

    std::string className() const override { return "PrimaryGameEndedResponseModel"; }

private:
    std::string _gameId;
    // NaN marks an amount that was not set, so it cannot be taken for a balance of 0; it also
    // spreads through arithmetic.
    double _finalCredits = std::numeric_limits<double>::quiet_NaN();
    std::string _currency;
    double _totalWin = std::numeric_limits<double>::quiet_NaN();
    bool _progressive = false;
    bool _secondaryGame = false;
    // Starts false, which reads as "an additional game follows", so a filler has to set it
    // explicitly for a completed round.
    bool _finished = false;
    std::string _gameState;
    std::string _additionalGameId;
};

} // namespace client::interfaces::game::model
