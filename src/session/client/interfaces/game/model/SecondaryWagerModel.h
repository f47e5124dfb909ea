/*
 * Adds identifiers, a currency and a stake to the inherited parameter carrier, so one object holds
 * both the fixed fields and the named entries. Setters store values unchecked.
 */
#pragma once

#include "session/client/interfaces/general/model/GenericParamsModel.h"

#include <limits>
#include <optional>
#include <string>

namespace client::interfaces::game::model {

// A stake on an offered secondary game; its parameters carry the player's choice.
class SecondaryWagerModel : public general::model::GenericParamsModel {
public:
    const std::optional<std::string>& gameId() const { return _gameId; }
    void gameId(std::optional<std::string> value) { _gameId = std::move(value); }
    const std::optional<std::string>& secondaryGameId() const { return _secondaryGameId; }
    void secondaryGameId(std::optional<std::string> value) { _secondaryGameId = std::move(value); }
    const std::optional<std::string>& currency() const { return _currency; }
    void currency(std::optional<std::string> value) { _currency = std::move(value); }
    double betAmount() const { return _betAmount; }
    void betAmount(double value) { _betAmount = value; }

    std::string className() const override { return "SecondaryWagerModel"; }

private:
    // An empty optional means not set, which is different from an empty text, so test it before
    // dereferencing.
    std::optional<std::string> _gameId;
    std::optional<std::string> _secondaryGameId;
    std::optional<std::string> _currency;
    // NaN means no stake was given, whereas 0 is a real amount. Comparisons such as betAmount < 1
    // are false for NaN, so a range check needs a separate test for it.
    double _betAmount = std::numeric_limits<double>::quiet_NaN();
};

} // namespace client::interfaces::game::model
