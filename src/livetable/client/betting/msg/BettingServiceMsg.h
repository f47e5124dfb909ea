#pragma once

#include "session/client/session/ServiceCommandMsg.h"

#include <optional>
#include <string>

namespace client::betting::msg {

// The base of every message of the live betting service: the envelope with one
// "BettingServices" element. Every command of the service is of group 0, so a MakeBet waiting
// for its answer is never replaced by a later one.
class BettingServiceMsg : public session::ServiceCommandMsg {
public:
    static constexpr const char* BETTING_SERVICE_MESSAGE_TYPE = "BettingServices";
    static constexpr const char* GAME_ID = "GameId";

    // A received command is copied under "BettingServices".
    explicit BettingServiceMsg(const std::optional<platform::xml::Node>& command = std::nullopt)
        : ServiceCommandMsg(BETTING_SERVICE_MESSAGE_TYPE, command) {}

    static void addGameId(platform::xml::Node command, const std::string& gameId) {
        command.setAttribute(GAME_ID, gameId);
    }
    // "" when the command has none.
    static std::string getGameId(const platform::xml::Node& command) { return text(command, GAME_ID); }

protected:
    logging::Logger& readerLog() const;
};

} // namespace client::betting::msg
