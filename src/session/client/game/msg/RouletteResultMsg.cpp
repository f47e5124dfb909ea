/*
 * Reads the pushed roulette result one attribute at a time; each getter looks the command up
 * again.
 */
#include "session/client/game/msg/RouletteResultMsg.h"

#include "session/client/game/msg/AnswerReader.h"

namespace client::game::msg {

namespace {

logging::Logger& logger() {
    static const auto instance =
        logging::Logger::getLogger("net.Lumora.online.client.game.msg.RouletteResultMsg");
    return *instance;
}

} // namespace

std::optional<std::string> RouletteResultMsg::getGameId() const {
    return guardedRead(logger(), [this] {
        // Wrapping the text in an optional keeps an absent attribute, "", apart from a failed
        // read, none.
        return std::optional(AnswerReader(commandElement(ROULETTE_RESULT_MESSAGE_TYPE)).text("GameId"));
    });
}

std::optional<std::string> RouletteResultMsg::getNumberDrawn() const {
    return guardedRead(logger(), [this] {
        return std::optional(AnswerReader(commandElement(ROULETTE_RESULT_MESSAGE_TYPE)).text("Number"));
    });
}

} // namespace client::game::msg
