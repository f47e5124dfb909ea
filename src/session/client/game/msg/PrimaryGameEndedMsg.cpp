/*
 * Builds the outgoing command that closes a primary game, all within the constructor.
 */
#include "session/client/game/msg/PrimaryGameEndedMsg.h"

#include <stdexcept>

namespace client::game::msg {

PrimaryGameEndedMsg::PrimaryGameEndedMsg(
    const std::shared_ptr<interfaces::game::model::PrimaryGameEndedModel>& model) {
    if (!model) {
        throw std::invalid_argument("no game end to send");
    }
    auto command = newCommand(PRIMARY_GAME_ENDED_MESSAGE_TYPE);
    command.setAttribute("GameId", textOrNull(model->gameId()));
    addCommandIdAndType(command, MESSAGE_TYPE_COMPLEX_REQUEST);
    // Both the carrier and its list may be null; the command then goes out without a "Parameter"
    // child.
    if (const auto& carrier = model->genericParams(); carrier && carrier->params()) {
        appendParameters(carrier->params(), command);
    }
}

} // namespace client::game::msg
