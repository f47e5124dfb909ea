/*
 * Turns a received "GameFinished" command into a model that holds just the game id.
 */
#include "session/client/general/msg/GameFinishedMsg.h"

namespace client::general::msg {

namespace {

logging::Logger& logger() {
    static const auto instance =
        logging::Logger::getLogger("net.lumora.online.client.card.msg.GameFinishedMsg");
    return *instance;
}

} // namespace

interfaces::general::model::GameFinishedModelPtr GameFinishedMsg::getGameFinishedModel() const {
    // The model is returned only after the id has been read, so callers get either a filled model
    // or none and must test for null.
    return guardedRead(logger(), [this] {
        auto model = std::make_shared<interfaces::general::model::GameFinishedModel>();
        model->GameId = text(commandElement(GAME_FINISHED_MESSAGE_TYPE), GAME_FINISHED_GAME_ID);
        logger().fine("parsed gameID: " + model->GameId);
        return model;
    });
}

} // namespace client::general::msg
