#pragma once

#include "platform/Object.h"

#include <optional>
#include <string>

namespace client::interfaces::game::model {

// Declines an offered secondary game; for the gamble this collects the win.
class SecondaryGameRejectedModel : public platform::Object {
public:
    const std::optional<std::string>& gameId() const { return _gameId; }
    void gameId(std::optional<std::string> value) { _gameId = std::move(value); }

    std::string className() const override { return "SecondaryGameRejectedModel"; }

private:
    std::optional<std::string> _gameId;
};

} // namespace client::interfaces::game::model
