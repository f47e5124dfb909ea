/*
 * Builds the two requests the player's side sends, each as one command with its attributes,
 * numbered last as a complex request. Both take the same model: the first uses its decisions, the
 * second its FinalDecisionId.
 */
#include "livetable/client/decision/msg/CheckDecisionMsg.h"

#include <stdexcept>

namespace client::decision::msg {

CheckDecisionMsg::CheckDecisionMsg(const interfaces::decision::model::CheckDecisionModel& model) {
    auto command = newCommand(CHECK_DECISION_MESSAGE_TYPE);
    command.setAttribute(GAME_ID, model.gameId);
    for (const auto& decision : model.decisions) {
        // Throwing from the constructor means no message object comes into being, so a list with a
        // gap is never sent in part.
        if (!decision) {
            throw std::invalid_argument("a missing decision cannot be sent");
        }
        auto element = command.appendElement(DECISION);
        element.setAttribute(DECISION_ID, decision->Id);
        element.setAttribute(HAND, decision->Hand);
        element.setAttribute(TYPE, decision->Type);
    }
    addCommandIdAndType(command, MESSAGE_TYPE_COMPLEX_REQUEST);
}

FinalDecisionMsg::FinalDecisionMsg(const interfaces::decision::model::CheckDecisionModel& model) {
    auto command = newCommand(FINAL_DECISION_MESSAGE_TYPE);
    command.setAttribute(GAME_ID, model.gameId);
    command.setAttribute(FINAL_DECISION_ID, model.FinalDecisionId);
    addCommandIdAndType(command, MESSAGE_TYPE_COMPLEX_REQUEST);
}

} // namespace client::decision::msg
