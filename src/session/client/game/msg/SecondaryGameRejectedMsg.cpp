/*
 * Builds the outgoing command that declines a secondary game, all within the constructor.
 */
#include "session/client/game/msg/SecondaryGameRejectedMsg.h"

#include <stdexcept>

namespace client::game::msg {

SecondaryGameRejectedMsg::SecondaryGameRejectedMsg(
    const std::shared_ptr<interfaces::game::model::SecondaryGameRejectedModel>& model) {
    if (!model) {
        throw std::invalid_argument("no secondary game refusal to send");
    }
    auto command = newCommand(SECONDARY_GAME_REJECTED_TYPE);
    // Only the round is named; unlike SecondaryGameEndedMsg, the command carries no secondary game
    // id.
    command.setAttribute("GameId", textOrNull(model->gameId()));
    addCommandIdAndType(command, MESSAGE_TYPE_COMPLEX_REQUEST);
}

} // namespace client::game::msg
