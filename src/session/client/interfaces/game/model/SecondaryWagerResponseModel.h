/*
 * Carries the outcome of one gamble step on top of the inherited parameter carrier. The model
 * computes nothing: each amount is stored by itself, and setting one win does not update the other
 * wins or the credits.
 */
#pragma once

#include "session/client/interfaces/general/model/GenericParamsModel.h"

#include <limits>
#include <string>

namespace client::interfaces::game::model {

// The result of a secondary wager, amounts in currency units.
class SecondaryWagerResponseModel : public general::model::GenericParamsModel {
public:
    const std::string& gameId() const { return _gameId; }
    void gameId(std::string value) { _gameId = std::move(value); }
    const std::string& secondaryGameId() const { return _secondaryGameId; }
    void secondaryGameId(std::string value) { _secondaryGameId = std::move(value); }
    bool secondaryGame() const { return _secondaryGame; }
    void secondaryGame(bool value) { _secondaryGame = value; }
    double finalCredits() const { return _finalCredits; }
    void finalCredits(double value) { _finalCredits = value; }
    double secondaryWinAmount() const { return _secondaryWinAmount; }
    void secondaryWinAmount(double value) { _secondaryWinAmount = value; }
    double totalSecondaryWinAmount() const { return _totalSecondaryWinAmount; }
    void totalSecondaryWinAmount(double value) { _totalSecondaryWinAmount = value; }
    // The win of this gamble step.
    double winAmount() const { return _winAmount; }
    void winAmount(double value) { _winAmount = value; }
    const std::string& currency() const { return _currency; }
    void currency(std::string value) { _currency = std::move(value); }

    std::string className() const override { return "SecondaryWagerResponseModel"; }

private:
    // Shared default of the four amounts below. NaN spreads through arithmetic, so 5 plus an unset
    // amount gives NaN and not 5; test an amount before adding it up.
    static constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

    // Plain texts here, unlike the optionals of SecondaryWagerModel: an identifier that was not
    // set reads as empty and cannot be told from one set to an empty text.
    std::string _gameId;
    std::string _secondaryGameId;
    // An unset flag looks the same as one set to false.
    bool _secondaryGame = false;
    double _finalCredits = NaN;
    double _secondaryWinAmount = NaN;
    double _totalSecondaryWinAmount = NaN;
    double _winAmount = NaN;
    std::string _currency;
};

} // namespace client::interfaces::game::model
