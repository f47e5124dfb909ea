/*
 * Holds the two ids of one request, the game and the secondary game played within it.
 */
#pragma once

#include "platform/Object.h"

#include <optional>
#include <string>

namespace client::interfaces::game::model {

// Closes a secondary game after its result has been shown.
class SecondaryGameEndedModel : public platform::Object {
public:
    const std::optional<std::string>& gameId() const { return _gameId; }
    void gameId(std::optional<std::string> value) { _gameId = std::move(value); }
    const std::optional<std::string>& secondaryGameId() const { return _secondaryGameId; }
    void secondaryGameId(std::optional<std::string> value) { _secondaryGameId = std::move(value); }

    std::string className() const override { return "SecondaryGameEndedModel"; }

private:
    // Both ids start unset, and std::nullopt stays distinct from an empty string; setting one
    // leaves the other as it was.
    std::optional<std::string> _gameId;
    std::optional<std::string> _secondaryGameId;
};

} // namespace client::interfaces::game::model
