/*
 * Turns a received "GamePaused" command into a model with the game id and the kind of pause.
 */
#include "session/client/general/msg/GamePausedMsg.h"

namespace client::general::msg {

namespace {

logging::Logger& logger() {
    static const auto instance =
        logging::Logger::getLogger("net.Lumora.online.client.general.msg.GamePausedMsg");
    return *instance;
}

} // namespace

interfaces::general::model::GamePausedModelPtr GamePausedMsg::GetGamePausedModel() const {
    return guardedRead(logger(), [this] {
        const auto command = commandElement(GAME_PAUSED_MESSAGE_TYPE);
        auto model = std::make_shared<interfaces::general::model::GamePausedModel>();
        model->gameId = text(command, GAME_PAUSED_GAMEID);
        // The pause type is passed on as the text received, from the attribute "Type"; no value is
        // checked or rejected here, so users of the model must expect unknown ones.
        model->pauseType = text(command, GAME_PAUSED_PAUSE_TYPE);
        logger().fine("parsed gameID: " + model->gameId + ", pause type: " + model->pauseType);
        return model;
    });
}

} // namespace client::general::msg
