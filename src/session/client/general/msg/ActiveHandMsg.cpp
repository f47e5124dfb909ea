/*
 * Converts between an ActiveHandModel and its "ActiveHand" command, using the same two attributes
 * in both directions, so a change to one side must be made to the other as well.
 */
#include "session/client/general/msg/ActiveHandMsg.h"

namespace client::general::msg {

namespace {

// Looked up on the first call and kept in a static, which keeps the returned reference valid.
logging::Logger& logger() {
    static const auto instance =
        logging::Logger::getLogger("net.lumora.online.client.card.msg.ActiveHandMsg");
    return *instance;
}

} // namespace

ActiveHandMsg::ActiveHandMsg(const interfaces::general::model::ActiveHandModel& record) {
    auto command = newCommand(ACTIVE_HAND_MESSAGE_TYPE);
    command.setAttribute(ACTIVE_HAND_GAME_ID, record.GameId);
    command.setAttribute(ACTIVE_HAND_HAND, record.Hand);
    addCommandIdAndType(command, MESSAGE_TYPE_REQUEST);
}

interfaces::general::model::ActiveHandModelPtr ActiveHandMsg::getActiveHandModel() const {
    return guardedRead(logger(), [this] {
        // The command is looked up once and both fields are read from it. The model is local to
        // the lambda, so a read that throws leaves no half-filled model behind.
        const auto command = commandElement(ACTIVE_HAND_MESSAGE_TYPE);
        auto model = std::make_shared<interfaces::general::model::ActiveHandModel>();
        model->GameId = text(command, ACTIVE_HAND_GAME_ID);
        model->Hand = text(command, ACTIVE_HAND_HAND);
        return model;
    });
}

} // namespace client::general::msg
