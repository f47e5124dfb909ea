#pragma once

#include "session/client/game/msg/GameServiceMsg.h"

#include <optional>
#include <string>

namespace client::game::msg {

// The server's push of the number drawn in a roulette game.
class RouletteResultMsg : public GameServiceMsg {
public:
    static constexpr const char* ROULETTE_RESULT_MESSAGE_TYPE = "RouletteResult";

    explicit RouletteResultMsg(const platform::xml::Node& command) : GameServiceMsg(command) {}

    // The "GameId" text, "" when absent; none when the push cannot be read.
    std::optional<std::string> getGameId() const;
    // The "Number" text, "" when absent; none when the push cannot be read.
    std::optional<std::string> getNumberDrawn() const;
};

} // namespace client::game::msg
