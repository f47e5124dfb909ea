/*
 * Builds the outgoing command that closes a secondary game, all within the constructor.
 */
#include "session/client/game/msg/SecondaryGameEndedMsg.h"

#include <stdexcept>

namespace client::game::msg {

SecondaryGameEndedMsg::SecondaryGameEndedMsg(
    const std::shared_ptr<interfaces::game::model::SecondaryGameEndedModel>& model) {
    if (!model) {
        throw std::invalid_argument("no secondary game end to send");
    }
    auto command = newCommand(SECONDARY_GAME_ENDED_MESSAGE_TYPE);
    command.setAttribute("GameId", textOrNull(model->gameId()));
    // The command names both the round and the secondary game in it, and both ids go in before the
    // command attributes.
    command.setAttribute("SecondaryGameId", textOrNull(model->secondaryGameId()));
    addCommandIdAndType(command, MESSAGE_TYPE_COMPLEX_REQUEST);
}

} // namespace client::game::msg
