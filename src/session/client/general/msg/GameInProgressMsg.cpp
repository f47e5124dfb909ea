/*
 * Turns a received "GameInProgress" command into a model that holds just the game id.
 */
#include "session/client/general/msg/GameInProgressMsg.h"

namespace client::general::msg {

namespace {

logging::Logger& logger() {
    static const auto instance =
        logging::Logger::getLogger("net.Lumora.online.client.general.msg.GameInProgressMsg");
    return *instance;
}

} // namespace

interfaces::general::model::GameInProgressModelPtr GameInProgressMsg::GetGameInProgressModel() const {
    // The element lookup belongs inside the guard too: outside it, an exception from the lookup
    // would reach the caller instead of giving a null model.
    return guardedRead(logger(), [this] {
        auto model = std::make_shared<interfaces::general::model::GameInProgressModel>();
        model->gameId = text(commandElement(GAME_IN_PROGRESS_MESSAGE_TYPE), GAME_IN_PROGRESS_GAMEID);
        logger().fine("parsed gameID: " + model->gameId);
        return model;
    });
}

} // namespace client::general::msg
