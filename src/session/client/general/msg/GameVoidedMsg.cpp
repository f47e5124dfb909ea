/*
 * Turns a received "GameVoided" command into a model with the game id and the reason.
 */
#include "session/client/general/msg/GameVoidedMsg.h"

namespace client::general::msg {

namespace {

logging::Logger& logger() {
    static const auto instance =
        logging::Logger::getLogger("net.Lumora.online.client.general.msg.GameVoidedMsg");
    return *instance;
}

} // namespace

interfaces::general::model::GameVoidedModelPtr GameVoidedMsg::GetGameVoidedModel() const {
    return guardedRead(logger(), [this] {
        const auto command = commandElement(GAME_VOIDED_MESSAGE_TYPE);
        auto model = std::make_shared<interfaces::general::model::GameVoidedModel>();
        model->gameId = text(command, GAME_VOIDED_GAMEID);
        // Filled from the attribute "ReasonType", as received and without a check against known
        // reasons. The log line below carries the game id only.
        model->Reason = text(command, GAME_VOIDED_REASON);
        logger().fine("parsed gameID: " + model->gameId);
        return model;
    });
}

} // namespace client::general::msg
