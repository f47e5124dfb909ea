/*
 * Holds the answer's fields behind plain getter and setter pairs that check nothing. Unlike the
 * two wager models, which derive from the parameter carrier, this one owns a carrier as a member,
 * so the named entries are reached through genericParams() and not on the object itself.
 */
#pragma once

#include "session/client/interfaces/general/model/GenericParamsModel.h"

#include <limits>
#include <memory>
#include <string>

namespace client::interfaces::game::model {

// The answer to a declined secondary game. Its parameters and further offers travel, untyped,
// as named entries of its own parameter carrier.
class SecondaryGameRejectedResponseModel : public platform::Object {
public:
    const std::string& gameId() const { return _gameId; }
    void gameId(std::string value) { _gameId = std::move(value); }
    const std::string& gameState() const { return _gameState; }
    void gameState(std::string value) { _gameState = std::move(value); }
    double finalCredits() const { return _finalCredits; }
    void finalCredits(double value) { _finalCredits = value; }
    const std::string& currency() const { return _currency; }
    void currency(std::string value) { _currency = std::move(value); }
    const general::model::GenericParamsModelPtr& genericParams() const { return _genericParams; }
    // Replaces the whole carrier without merging the entries of the earlier one; a null pointer is
    // stored as given.
    void genericParams(general::model::GenericParamsModelPtr value) { _genericParams = std::move(value); }

    std::string className() const override { return "SecondaryGameRejectedResponseModel"; }

private:
    std::string _gameId;
    std::string _gameState;
    // NaN marks credits that were not set. It compares unequal even to itself, so test for it with
    // std::isnan and not with ==.
    double _finalCredits = std::numeric_limits<double>::quiet_NaN();
    std::string _currency;
    general::model::GenericParamsModelPtr _genericParams =
        std::make_shared<general::model::GenericParamsModel>();
};

} // namespace client::interfaces::game::model
